/*
 * Reads an indented text recipe and works it out into a tree of plain steps. ParseFile only builds
 * the tree of lines; Expander then walks it, fills in variables, works out sums and turns uses,
 * repeats, scatters and mirrors into groups, and Run sorts the top steps into orders and body. The
 * whole walk shares the parsed files, which definitions point into, and the dice, so the order in
 * which steps are expanded decides what each of them rolls.
 */
#include "Recipe.h"

#include "Expression.h"
#include "platform/core/Error.h"
#include "platform/math/Quaternion.h"

#include <fmt/ranges.h>
#include <glm/gtx/transform.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace models {

namespace {

namespace fs = std::filesystem;

// Bounds how deep uses may nest, which ends a recipe that uses itself.
constexpr int DeepestUse = 32;
// How long a scatter may go without finding a place before it fails.
constexpr int ScatterTries = 2000;

bool IsOrder(const Step& step) {
    return std::set<std::string>{"paint", "icon", "edible", "variant", "pixels"}.contains(step.verb);
}

Step ParseLine(const std::string& line, std::string origin) {
    Step step{std::move(origin)};
    std::istringstream words(line);
    words >> step.verb;
    for (std::string word; words >> word;) {
        // A blank may follow the semicolon between two points.
        for (std::string more; word.ends_with(';') && words >> more;)
            word += more;
        // A word without an equals sign gets the empty name, and since npos + 1 is 0, its value is
        // the whole word. `repeat 3 step=1,0,0` holds "3" under "" and "1,0,0" under "step". The
        // same name twice is an error, so only one value can go unnamed.
        const size_t equals = word.find('=');
        const std::string name = equals == std::string::npos ? "" : word.substr(0, equals);
        step.Require(step.values.emplace(name, Step::Value{word.substr(equals + 1)}).second,
                     "has a value too many: \"" + word + '"');
    }
    return step;
}

/// The file as it is written: a group whose values are still text.
Step ParseFile(const fs::path& file) {
    std::ifstream stream(file);
    Require(stream.is_open(), "{}: cannot be opened", file.string());
    Step root{file.string() + ":1", "recipe"};
    // The step at index n is the one that a line at level n belongs under; the root is at 0.
    std::vector<Step*> parents{&root};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        const std::string origin = fmt::format("{}:{}", file.string(), ++number);
        // A line that ends in a semicolon goes on in the next one. The count moves along, but the
        // origin keeps the number of the first.
        for (std::string more; line.ends_with(';') && std::getline(stream, more); ++number)
            line += more;
        line = line.substr(0, line.find("//"));
        const size_t indent = line.find_first_not_of(" \t\r");
        if (indent == std::string::npos)
            continue;
        // A line may be only one level deeper than the one before. After a line with 2 blanks
        // there are three parents, so 4 blanks are accepted and 6 are not.
        Require(indent % 2 == 0 && indent / 2 < parents.size(), "{}: indent by two blanks a level", origin);
        // Drops the earlier siblings before a new one is added, as adding may move them in memory.
        // The parents that remain are ancestors, whose own lists do not grow here.
        parents.resize(indent / 2 + 1);
        parents.push_back(&parents.back()->children.emplace_back(ParseLine(line, origin)));
    }
    return root;
}

/// The names that a block can see. A block works on a copy, so what it adds ends with it.
struct Names {
    std::map<std::string, std::string> variables;
    // These point into the parsed files, which the expander keeps to the end.
    std::map<std::string, const Step*> definitions;
    /// The `use` or `variant` whose values set the block's parameters.
    const Step* caller = nullptr;
    int depth = 0;
};

class Expander {
public:
    Expander(fs::path root, fs::path extension) : _root(std::move(root)), _extension(std::move(extension)) {}

    Recipe Run(const fs::path& file, const Step& variant) {
        // This reference stays valid while `use` loads more files, because a map does not move its
        // entries.
        const Step& source = Load(file);
        Recipe recipe{{source.origin, "recipe"}};
        for (Step& step : Expand(source, {.caller = &variant}))
            (IsOrder(step) ? recipe.orders : recipe.body.children).push_back(std::move(step));
        for (const auto& [path, parsed] : _files)
            recipe.files.insert(path);
        return recipe;
    }

private:
    // Each file is parsed once, however often it is used.
    const Step& Load(const fs::path& file) {
        return _files.contains(file) ? _files[file] : _files[file] = ParseFile(file);
    }

    static std::string Substitute(const Step& step, std::string text, const Names& names) {
        // Starts over after each replacement, so a value that itself contains a `$` is resolved
        // too. A name ends at the first character that is neither letter nor digit: with i at 2,
        // "$i*3" becomes "2*3", and the sum is worked out afterwards.
        for (size_t start; (start = text.find('$')) != std::string::npos;) {
            size_t end = start + 1;
            while (std::isalnum(static_cast<unsigned char>(text[end])))
                ++end;
            const std::string name = text.substr(start + 1, end - start - 1);
            step.Require(names.variables.contains(name), "knows no $" + name);
            text.replace(start, end - start, names.variables.at(name));
        }
        return text;
    }

    Step Evaluate(const Step& source, const Names& names) {
        // The children are left out, since how they expand depends on the verb. Text that is no
        // number, such as a name, ends with an empty list of numbers.
        Step step{source.origin, source.verb, source.values};
        for (auto& [name, value] : step.values) {
            value.text = Substitute(step, value.text, names);
            value.numbers = EvaluateNumbers(value.text, _dice).value_or(std::vector<float>());
        }
        return step;
    }

    /// A variable holds the numbers that came out, so that its chance is rolled once. Points keep their semicolons.
    static std::string Settled(const Step& step, const std::string& name) {
        const std::string text = step.Word(name);
        const std::vector<float>& numbers = step.values.at(name).numbers;
        const bool asWritten = numbers.empty() || text.find(';') != std::string::npos;
        return asWritten ? text : fmt::format("{}", fmt::join(numbers, ","));
    }

    // A `param` takes the caller's value if there is one, and its own as the default; a `let`
    // always takes its own. Run and Use both set a caller, so there is one here. All values of the
    // line were evaluated before, so they cannot see each other.
    static void Declare(const Step& step, Names& names) {
        for (const auto& [name, value] : step.values) {
            step.Require(!name.empty(), "needs name=value");
            const bool given = step.verb == "param" && names.caller->Has(name);
            names.variables[name] = Settled(given ? *names.caller : step, name);
        }
    }

    // Names come by value and are filled in from top to bottom: a step sees only what was declared
    // above it in its own block or in those around it. This holds for the body of an `if` as well.
    std::vector<Step> Expand(const Step& block, Names names) {
        std::vector<Step> steps;
        for (const Step& source : block.children) {
            // A `define` is stored as it was written, so its body is evaluated anew, with new
            // rolls, at each use.
            Step step = Evaluate(source, names);
            if (step.verb == "let" || step.verb == "param")
                Declare(step, names);
            else if (step.verb == "define")
                names.definitions[step.Word("")] = &source;
            else if (step.verb == "seed")
                _dice = Dice(step.Count("", 0));
            else if (step.verb != "if")
                steps.push_back(WithChildren(std::move(step), source, names));
            else if (step.Number("") != 0)
                std::ranges::move(Expand(source, names), std::back_inserter(steps));
        }
        return steps;
    }

    Step WithChildren(Step step, const Step& source, const Names& names) {
        if (step.verb == "use")
            step.children = Use(step, names);
        else if (step.verb == "repeat")
            step.children = Copies(source, names, RepeatPlacements(step));
        else if (step.verb == "scatter")
            step.children = Copies(source, names, ScatterPlacements(step));
        else if (step.verb == "mirror")
            step.children = Copies(source, names, MirrorPlacements(step));
        else
            step.children = Expand(source, names);

        // Steps indented under a `use` follow those of the used recipe, and see the names of the
        // place where they are written.
        if (step.verb == "use")
            std::ranges::move(Expand(source, names), std::back_inserter(step.children));
        // Comes last, because the branches above still need the verb. The step's other values stay
        // on the group.
        if (step.verb == "use" || step.verb == "repeat" || step.verb == "scatter" || step.verb == "mirror")
            step.verb = "group";
        return step;
    }

    std::vector<Step> Use(const Step& step, Names names) {
        // `names` is a copy, so this counts nested uses and not uses in a row.
        step.Require(++names.depth < DeepestUse, "goes round in a circle");
        names.caller = &step;
        const std::string name = step.Word("");
        // A definition goes before a file of the same name. Its body sees the variables of the
        // place that uses it, whereas a file below starts with nothing but its caller's values.
        if (names.definitions.contains(name))
            return Expand(*names.definitions[name], names);

        const fs::path file = (_root / name) += _extension;
        step.Require(fs::is_regular_file(file), "finds no recipe \"" + name + '"');
        std::vector<Step> steps = Expand(Load(file), {.caller = &step, .depth = names.depth});
        // Only the recipe that is being read may give orders, not the ones it uses.
        std::erase_if(steps, IsOrder);
        return steps;
    }

    std::vector<Step> Copies(const Step& source, Names names, const std::vector<Matrix4>& placements) {
        std::vector<Step> copies;
        for (const Matrix4& placement : placements) {
            // Each copy sees its own number as `$i`, from 0. The steps are expanded afresh for
            // each, so chance can differ from copy to copy.
            names.variables["i"] = std::to_string(copies.size());
            copies.push_back({source.origin, "group", {}, Expand(source, names), placement});
        }
        return copies;
    }

    static std::vector<Matrix4> RepeatPlacements(const Step& step) {
        const int count = step.Count("", 0);
        const Vector3 stride = step.Vector("step"), spin = step.Vector("spin");
        std::vector<Matrix4> placements;
        // Each copy is turned about its own origin first and then moved. Three copies with
        // step=2,0,0 stand at x = 0, 2 and 4, the first of them unturned.
        for (float i = 0; i < count; ++i)
            placements.push_back(glm::translate(stride * i) * glm::mat4_cast(Euler(spin * i)));
        return placements;
    }

    static std::vector<Matrix4> MirrorPlacements(const Step& step) {
        const std::string axis = step.Word("");
        step.Require(axis == "x" || axis == "y" || axis == "z", "needs x, y or z");
        Vector3 flip(1);
        // The check above limits the index to 0, 1 or 2.
        flip[axis[0] - 'x'] = -1;
        return {Matrix4(1), glm::scale(flip)};
    }

    std::vector<Matrix4> ScatterPlacements(const Step& step) {
        const size_t count = step.Count("", 0);
        const bool inBox = step.Has("box");
        const Vector3 reach = step.Vector(inBox ? "box" : "oval", {1, 1, 0}) * 0.5f;
        const float gap = step.Number("gap", 0), hollow = step.Number("hollow", 0);
        std::vector<Matrix4> placements;
        // Rolls places and discards the unsuitable ones. `hollow` is a share of the reach, so the
        // hole is round even in a box, while `gap` is a distance in the recipe's units. A place
        // that is found starts the count of tries again.
        for (int tries = 0; placements.size() < count; ++tries) {
            step.Require(tries < ScatterTries, fmt::format("has room for only {}", placements.size()));
            Vector3 unit;
            // An axis without reach costs no roll and stays at 0, so it does not add to the length
            // either.
            for (int axis = 0; axis < 3; ++axis)
                unit[axis] = reach[axis] == 0 ? 0 : _dice.Range(-1, 1);
            const auto crowds = [&](const Matrix4& m) { return glm::distance(Vector3(m[3]), unit * reach) < gap; };
            const float out = glm::length(unit);
            if (out >= hollow && (inBox || out <= 1) && std::ranges::none_of(placements, crowds)) {
                placements.push_back(glm::translate(unit * reach));
                tries = 0;
            }
        }
        return placements;
    }

    fs::path _root, _extension;
    std::map<fs::path, Step> _files;
    Dice _dice;
};

} // namespace

// Used recipes are looked up with the extension of `file`.
Recipe Recipe::Read(const fs::path& root, const fs::path& file, const Step& variant) {
    return Expander(root, file.extension()).Run(file, variant);
}

// Points into `orders`, so it is valid only while that list stays unchanged.
const Step* Recipe::FindOrder(std::string_view verb) const {
    const auto found = std::ranges::find(orders, verb, &Step::verb);
    return found == orders.end() ? nullptr : &*found;
}

} // namespace models
