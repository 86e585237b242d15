// plyfold-models: bakes recipes for the build, and draws them for their authors. See docs/models.md.

#include "Baker.h"
#include "ContactSheet.h"
#include "platform/core/Error.h"

#include <CLI/CLI.hpp>

#include <fstream>

using namespace models;

namespace {

namespace fs = std::filesystem;

/// Tells the build which recipes `stamp` was made from.
void WriteStamp(const fs::path& stamp, const std::set<fs::path>& sources) {
    // Make parts names at spaces, so a space within a path needs a backslash before it.
    const auto escaped = [](const fs::path& path) {
        std::string text;
        for (const char letter : path.string())
            text += letter == ' ' ? std::string("\\ ") : std::string(1, letter);
        return text;
    };
    fs::create_directories(stamp.parent_path());
    std::ofstream rule(stamp.string() + ".d");
    rule << escaped(stamp) << ':';
    for (const fs::path& source : sources)
        rule << ' ' << escaped(source);
    // `std::endl` flushes, so `good` also tells of a write that failed late. The stamp comes last:
    // opening it creates or empties it, and if the rule fails it stays as it was.
    Require((rule << std::endl).good() && std::ofstream(stamp).good(), "{}: cannot be written", stamp.string());
}

} // namespace

// The handler covers the whole body, so a standard exception from baking or drawing ends as one
// message and exit code 1. Reaching the end of the body returns 0.
int main(int argc, char** argv) try {
    std::string assets = "assets", output, stamp;
    std::vector<std::string> recipes;
    std::vector<float> view;
    SheetOptions sheet;

    CLI::App app("Bakes and previews the recipes of models and textures.");
    // Exactly one of the two must be given, so what is not `bake` below is `preview`.
    app.require_subcommand(1);
    app.add_option("--assets", assets, "The folder that holds models/ and textures/");
    CLI::App* bake = app.add_subcommand("bake", "Write all that a recipe makes into a folder");
    bake->add_option("folder", output)->required();
    bake->add_option("stamp", stamp, "Touched at the end, with a list of the files read beside it")->required();
    // Required and held to one value, which makes `recipes[0]` below valid.
    bake->add_option("recipe", recipes)->required()->expected(1);
    CLI::App* preview = app.add_subcommand("preview", "Draw recipes on one sheet");
    preview->add_option("picture", output)->required();
    preview->add_option("recipes", recipes)->required();
    preview->add_option("--cell", sheet.cellPixels, "The side of a cell in pixels")->check(CLI::Range(16, 2048));
    preview->add_option("--columns", sheet.columns)->check(CLI::PositiveNumber);
    preview->add_option("--view", view, "Turn and tilt in degrees")->expected(2);
    preview->add_flag("--all", sheet.allViews, "Show every model from several sides");
    CLI11_PARSE(app, argc, argv);

    if (*bake) {
        const Batch batch = Batch::Bake(assets, recipes[0]);
        batch.Write(output);
        // Comes after `Write`, so that an exception there leaves the old stamp untouched.
        WriteStamp(stamp, batch.sources);
    } else {
        // `expected(2)` sees to it that both angles are there, or neither, which keeps the sheet's
        // own view.
        if (!view.empty())
            sheet.view = {view[0], view[1]};
        DrawContactSheet(assets, {recipes.begin(), recipes.end()}, sheet).WritePng(output);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
