// Every template that the code can open by name exists. The names are read from the sources themselves, at the calls
// that open a template, so that a new popup or view is checked without being listed here. A name that the code
// computes must be explained below, or the test says where it is. Templates named by a field of a configuration or
// another template are checked as those load (ContentTest).

#include "game/module/CustomLevelProvider.h"
#include "harness/AppTest.h"
#include "idle/structures/IdleStructureId.h"
#include "launch/Plyfold.h"
#include "model/challenge/ChallengeType.h"
#include "model/config/AssetIdleConfig.h"
#include "platform/scene/Template.h"
#include "progression/skin/AbstractDefaultSkinLevelProvider.h"

#include <fstream>
#include <regex>

namespace {

using Names = std::vector<std::string>;

/// Where the string or character literal that opens at `i` ends, at its closing quote; `i` itself when none opens
/// there. A quote that follows a letter or a digit only separates digits.
size_t LiteralEnd(const std::string& text, size_t i) {
    const char c = text[i];
    const bool afterWord = i > 0 && (std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_');
    if (c == '"' && i > 0 && text[i - 1] == 'R') {
        const size_t open = text.find('(', i);
        const std::string close = ")" + text.substr(i + 1, open - i - 1) + "\"";
        return std::min(text.find(close, open), text.size() - close.size()) + close.size() - 1;
    }
    if ((c != '"' && c != '\'') || (c == '\'' && afterWord))
        return i;
    size_t end = i + 1;
    for (; end < text.size() && text[end] != c; ++end)
        end += text[end] == '\\';
    return std::min(end, text.size() - 1);
}

/// The source with its comments blanked out, lines kept, so that an example in a comment is not taken for a call.
std::string WithoutComments(const std::string& source) {
    std::string text = source;
    for (size_t i = 0; i < text.size(); ++i) {
        if (const size_t end = LiteralEnd(text, i); end != i) {
            i = end;
        } else if (text.compare(i, 2, "//") == 0) {
            for (; i < text.size() && text[i] != '\n'; ++i)
                text[i] = ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            for (; i < end; ++i)
                text[i] = text[i] == '\n' ? '\n' : ' ';
            --i;
        }
    }
    return text;
}

/// The arguments of the call whose opening parenthesis is at `open`, split at the commas outside brackets and quotes.
Names Arguments(const std::string& text, size_t open) {
    Names arguments(1);
    int depth = 0;
    for (size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (const size_t end = LiteralEnd(text, i); end != i) {
            arguments.back() += text.substr(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == ')' && depth == 0)
            break;
        depth += (c == '(' || c == '{' || c == '[') - (c == ')' || c == '}' || c == ']');
        if (c == ',' && depth == 0)
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    for (std::string& argument : arguments)
        argument =
            std::regex_replace(std::regex_replace(argument, std::regex(R"(\s+)"), " "), std::regex(R"(^ | $)"), "");
    if (arguments.size() == 1 && arguments[0].empty())
        arguments.clear();
    return arguments;
}

/// The lines of `text` that hold `part`: std::regex is slow, and most lines need not be read by it.
Names LinesWith(const std::string& text, std::string_view part) {
    Names lines;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        const size_t start = text.rfind('\n', at) + 1, end = std::min(text.find('\n', at), text.size());
        if (lines.empty() || lines.back() != text.substr(start, end - start))
            lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

class TemplateNamesTest : public AppTest {
protected:
    struct Source {
        std::string path;
        std::string text;
    };

    /// A call that hands on a name that it was given: in that file, the argument is that position of these
    /// functions' parameters, and their callers are read instead. None listed: they are openers already.
    struct Forward {
        std::string file, argument;
        Names functions;
        int position;
        /// Where the functions' calls are read: their own file, or everywhere.
        bool local = false;
    };

    /// A call to one of `openers` (a name with its qualifier, or without one when none is given there).
    struct Call {
        std::string function;
        Names arguments;
        int line;
    };

    static std::vector<Source> Sources() {
        std::vector<Source> sources;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(PLYFOLD_SOURCE_DIR)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
                continue;
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            sources.push_back(
                {std::filesystem::relative(entry.path(), PLYFOLD_SOURCE_DIR).generic_string(), WithoutComments(text)});
        }
        return sources;
    }

    /// The value of each `Name = "..."` constant in the sources.
    static std::map<std::string, std::string> Constants(const std::vector<Source>& sources) {
        const std::regex constant(R"re(\b(\w+) = "([^"]*)";)re");
        std::map<std::string, std::string> constants;
        for (const Source& source : sources)
            for (const std::string& line : LinesWith(source.text, " = \""))
                if (std::smatch match; std::regex_search(line, match, constant))
                    constants[match[1]] = match[2];
        return constants;
    }

    /// What the names that the code computes can be, by the file and the expression.
    static std::map<std::pair<std::string, std::string>, Names> Computed() {
        const std::string game = Plyfold::Plyfold().Name();
        const auto idle = AssetIdleConfig::Load("Idle Config");
        Names islands, buildings, signs, sights;
        for (int32_t island = 0; island < std::ssize(idle->IdleIslands()); ++island) {
            islands.push_back(fmt::format("Islands/Island-{}", island + 1));
            const auto& areas = idle->IdleIslands()[island].Areas;
            for (int32_t area = 0; area < std::ssize(areas); ++area) {
                signs.push_back(fmt::format("Signs/Sign_{}", area + 1));
                const auto addSights = [&](const auto& structures, IdleStructureKind kind) {
                    for (int32_t index = 0; index < std::ssize(structures); ++index)
                        for (int32_t level = 0; level < std::ssize(structures[index].Levels); ++level)
                            sights.push_back(IdleStructureId{kind, island, area, index}.AssetName(level));
                };
                addSights(areas[area].Decorations, IdleStructureKind::Decoration);
                addSights(areas[area].IslandUpgrades, IdleStructureKind::IslandUpgrade);
            }
        }
        for (int32_t look = 0; look <= idle->MaxBuildingVisuals(); ++look)
            buildings.push_back(fmt::format("Buildings/Building_{}", look));

        return {
            {{"ui/menus/PauseButton.cpp", "menu"}, {game + " MainMenu", "MainMenu"}},
            {{"progression/challenge/ChallengeScreenView.cpp", R"("ChallengeUiView" + type)"},
             {std::string("ChallengeUiView") + ChallengeType::Moves,
              std::string("ChallengeUiView") + ChallengeType::Time}},
            // The configured type may name no popup, and then gets the first.
            {{"services/consentalert/ShowConsentAlertSystem.cpp", "name"}, {}},
            {{"services/consentalert/ShowConsentAlertSystem.cpp",
              "PrePopupName(_config.app().ConsentAlertPopupType())"},
             {"ConsentAlertPrePopup0"}},
            {{"idle/opening/IdleOpeningSystems.cpp",
              R"(fmt::format("Islands/Island-{}", island.idleIsland().IslandIndex + 1))"},
             islands},
            {{"idle/islands/IdleBuildingView.cpp",
              R"(fmt::format("Buildings/Building_{}", level > 0 ? (level - 1) % looks + 1 : 0))"},
             buildings},
            {{"idle/islands/IdleBuildingView.cpp", R"(fmt::format("Signs/Sign_{}", building.AreaIndex + 1))"}, signs},
            {{"idle/islands/IdleSightViews.cpp", "IdleStructureId::Of(LinkedEntity()).AssetName(level)"}, sights},
        };
    }

    static std::vector<Forward> Forwards() {
        return {
            {"app/core/Assets.cpp", "name", {}, 0},
            {"app/canvas/ViewGameContextExtension.cpp", "std::move(assetName)", {}, 0},
            {"app/views/AddViewFromResourcesSystem.cpp", "asset", {}, 0},
            {"ui/effects/GameContextEffectsExtension.cpp", "std::move(asset)", {}, 0},
            {"app/canvas/CanvasSystems.cpp", "name", {"InstantiateForGood"}, 0},
            {"idle/screens/IdleBuildUiView.cpp", "templateName", {"AddCard"}, 0, true},
            {"services/consent/ConsentChoicesPopup.cpp", "popup", {"OpenOnClick"}, 1, true},
            {"services/consent/ConsentChoicesPopup.cpp", "std::move(detailsPopup)", {"AddListeners"}, 1, true},
            {"game/provider/AbstractDefaultLevelProvider.cpp", "popup", {"Celebrate"}, 0, true},
            {"game/provider/AbstractDefaultLevelProvider.cpp",
             "popup",
             {"OpenDefaultCompletePopup", "OpenDefaultFailPopup"},
             0},
            {"idle/opening/IdleWorldLoader.cpp", "std::move(asset)", {"OpenScreen"}, 1, true},
            {"progression/levelend/LevelContinuation.cpp", "fadeScreen", {"StartBehind"}, 1},
            {"game/module/CustomLevelProvider.cpp", "popup", {}, 0},
            {"progression/skin/AbstractDefaultSkinLevelProvider.cpp", "popup", {}, 0},
        };
    }

    /// The calls in `text` to the functions named, with their arguments. A call written `Load<Template>(...)` is
    /// found as "Load<Template>".
    static std::vector<Call> Calls(const std::string& text, const std::function<bool(const std::string&)>& wanted) {
        std::vector<Call> calls;
        const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        for (size_t i = 0; i < text.size(); ++i) {
            if (const size_t end = LiteralEnd(text, i); end != i) {
                i = end;
                continue;
            }
            if (!isWord(text[i]) || (i > 0 && (isWord(text[i - 1]) || text[i - 1] == ':')))
                continue;
            size_t end = i;
            while (end < text.size() && (isWord(text[end]) || text.compare(end, 2, "::") == 0))
                end += text[end] == ':' ? 2 : 1;
            std::string name = text.substr(i, end - i);
            if (text.compare(end, 10, "<Template>") == 0) {
                name += "<Template>";
                end += 10;
            }
            const size_t open = text.find_first_not_of(" \n", end);
            std::string function = name;
            if (!wanted(function) && name.find("::") != std::string::npos)
                function = name.substr(name.rfind("::") + 2);
            if (open < text.size() && text[open] == '(' && wanted(function))
                calls.push_back(
                    {function, Arguments(text, open),
                     static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(i), '\n')) + 1});
            i = end - 1;
        }
        return calls;
    }
};

TEST_F(TemplateNamesTest, EveryTemplateThatTheCodeOpensExists) {
    const std::vector<Source> sources = Sources();
    const std::map<std::string, std::string> constants = Constants(sources);
    const auto computed = Computed();
    const std::vector<Forward> forwards = Forwards();

    // The functions that open a template by name, and the name's position among their arguments.
    std::map<std::string, int> openers{{"AddAsset", 0},
                                       {"ReplaceAsset", 0},
                                       {"Assets::Instantiate", 1},
                                       {"Assets::Load<Template>", 1},
                                       {"Resources::Load<Template>", 0},
                                       {"Load<Template>", 1},
                                       {"CreateEffect", 1}};
    const std::regex creator(R"(^Create\w*(Screen|Popup|CanvasView)$)");
    const auto isOpener = [&](const std::string& function) {
        return openers.contains(function) || std::regex_match(function, creator);
    };
    const auto position = [&](const std::string& function) {
        return openers.contains(function) ? openers.at(function) : 1;
    };

    // Code that this game never runs, as long as that holds: a base that its level provider does not build on, and a
    // system that no feature adds. They open popups that only other games have.
    const auto namedElsewhere = [&](std::string_view name, std::string_view home) {
        return std::ranges::any_of(sources, [&](const Source& source) {
            return !source.path.starts_with(home) && source.text.find(name) != std::string::npos;
        });
    };
    std::set<std::string> unreached;
    if (!std::is_base_of_v<AbstractDefaultSkinLevelProvider, Plyfold::CustomLevelProvider>)
        unreached.insert("progression/skin/AbstractDefaultSkinLevelProvider.cpp");
    if (!namedElsewhere("OpenChestPopupSystem", "progression/chests/ChestsFeature."))
        unreached.insert("progression/chests/ChestsFeature.cpp");

    // What a name argument may be: a text, a choice of two, a constant, the game's own popup of a kind
    // (`GamePopup`), a parameter handed on, or a computed name.
    std::function<std::optional<Names>(const std::string&, const std::string&)> resolve =
        [&](const std::string& file, const std::string& argument) -> std::optional<Names> {
        std::smatch match;
        if (std::regex_match(argument, match, std::regex(R"re("([^"]*)")re")))
            return Names{match[1]};
        if (std::regex_match(argument, match, std::regex(R"re([^"?]+ \? (.+) : (.+))re"))) {
            const auto first = resolve(file, match[1]), second = resolve(file, match[2]);
            if (!first || !second)
                return std::nullopt;
            Names both = *first;
            both.insert(both.end(), second->begin(), second->end());
            return both;
        }
        if (constants.contains(argument))
            return Names{constants.at(argument)};
        if (std::regex_match(argument, match, std::regex(R"re(HostedGame::Name\(\) \+ (".*"))re"))) {
            auto kinds = resolve(file, match[1]);
            if (kinds)
                for (std::string& kind : *kinds)
                    kind = Plyfold::Plyfold().Name() + kind;
            return kinds;
        }
        // A member of a record: whatever it is given as `.member = ...`.
        if (std::regex_match(argument, match, std::regex(R"(\w+\.(\w+))"))) {
            const std::regex given("\\." + match[1].str() + R"( = ([^,}]+))");
            Names values;
            for (const Source& source : sources)
                for (const std::string& line : LinesWith(source.text, "." + match[1].str() + " = "))
                    for (std::sregex_iterator value(line.begin(), line.end(), given), end; value != end; ++value) {
                        const auto names =
                            resolve(source.path, std::regex_replace((*value)[1].str(), std::regex(" +$"), ""));
                        if (!names)
                            return std::nullopt;
                        values.insert(values.end(), names->begin(), names->end());
                    }
            if (!values.empty())
                return values;
        }
        if (std::regex_match(argument, match, std::regex(R"(GamePopup\((.*)\))"))) {
            auto kinds = resolve(file, match[1]);
            if (kinds)
                for (std::string& kind : *kinds)
                    kind = fmt::format("{} {}", Plyfold::Plyfold().Name(), kind);
            return kinds;
        }
        if (std::ranges::any_of(forwards, [&](const Forward& f) { return f.file == file && f.argument == argument; }))
            return Names{};
        if (const auto names = computed.find({file, argument}); names != computed.end())
            return names->second;
        return std::nullopt;
    };

    // A declaration's parameter list reads as a call too, and is told apart by the type before each name.
    const std::regex declaration(R"(^(const )?[\w:<>]+[&*]? \w+( = .*)?$)");
    std::set<std::string> opened;
    int calls = 0;
    for (const Source& source : sources) {
        if (unreached.contains(source.path))
            continue;
        const auto wanted = [&](const std::string& function) {
            return isOpener(function) || std::ranges::any_of(forwards, [&](const Forward& f) {
                       return (!f.local || f.file == source.path) && std::ranges::count(f.functions, function);
                   });
        };
        for (const Call& call : Calls(source.text, wanted)) {
            int at = position(call.function);
            for (const Forward& forward : forwards)
                if (std::ranges::count(forward.functions, call.function))
                    at = forward.position;
            if (std::ssize(call.arguments) <= at || std::regex_match(call.arguments[at], declaration))
                continue;
            const std::string& argument = call.arguments[at];
            const auto names = resolve(source.path, argument);
            ++calls;
            if (!names) {
                ADD_FAILURE() << source.path << ":" << call.line << ": say which templates " << argument << " can name";
                continue;
            }
            for (const std::string& name :
                 *names | std::views::filter([](const std::string& n) { return !n.empty(); })) {
                opened.insert(name);
                EXPECT_TRUE(Resources::Load<Template>(name))
                    << source.path << ":" << call.line << " opens \"" << name << "\", which is no template";
            }
        }
    }
    // The reading must keep finding the calls that it was written for.
    EXPECT_GT(calls, 50);
    EXPECT_THAT(opened,
                testing::IsSupersetOf({"Plyfold MainMenu", "IngredientStackView", "GdprAdvertisingPartnersPopup",
                                       "Plyfold LevelComplete1CtaPopup", "Islands/Island-1"}));
}

} // namespace
