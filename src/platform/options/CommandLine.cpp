// The parser is slow to compile, which is why this file has a folder, and so a batch, to itself.
#include "platform/options/CommandLine.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int LargestSide = 4096;
constexpr int UsageExitCode = 2;

// The parser keeps references to these fields and writes them while parsing, so options must
// outlive the call to Parse.
void AddRunOptions(CLI::App& program, std::string_view version, RunOptions& options) {
    program.set_version_flag("--version", program.get_name() + " " + std::string(version));
    program.add_option("--data", options.data, "The folder that progress is kept in")->type_name("DIR");
    program.add_option("--country", options.country, "A two-letter code, such as DE")->capture_default_str();
    program.add_option("--language", options.language, "A name, such as German")->capture_default_str();
    program.add_flag("--debug", options.debug, "Offer the debug panel");
    program.add_option("URL", options.url, "A link that opens the game");
}

std::optional<int> Parse(CLI::App& program, int count, const char* const* arguments) {
    try {
        program.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // The parser also throws for --help and --version, with code 0. exit prints the fitting
        // text and returns the code; the various codes for mistakes all become 2.
        return program.exit(error) == 0 ? EXIT_SUCCESS : UsageExitCode;
    }
}

} // namespace

std::optional<int> CommandLine::Read(int count, const char* const* arguments, std::string_view version,
                                     RunOptions& options) {
    CLI::App program("Fold the ingredients into a dish.", "plyfold");
    AddRunOptions(program, version, options);
    return Parse(program, count, arguments);
}

std::optional<int> CommandLine::Read(int count, const char* const* arguments, std::string_view version,
                                     DriveOptions& options) {
    CLI::App program("Plays the game without a window: one command a line (try \"help\"), one JSON answer a line.",
                     "plyfold-drive");
    AddRunOptions(program, version, options);
    // Required here but not for the windowed game, and only possible once AddRunOptions has
    // registered the option.
    program.get_option("--data")->required();
    // Starts with the defaults, so without --size they are copied back unchanged.
    std::vector<int> size{options.width, options.height};
    // Splits 390x844 at the x into 390 and 844, and the range check applies to each. Extra
    // arguments are off, so that an address after the size is left for URL.
    program.add_option("--size", size, "The screen, in pixels")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(1, LargestSide))
        ->default_str(fmt::format("{}x{}", options.width, options.height));
    program.add_option("--notch", options.notch, "Unsafe pixels at the top")
        ->check(CLI::Range(0, LargestSide))
        ->capture_default_str();
    program.add_option("--seed", options.seed, "Feeds every random source")->capture_default_str();
    program.add_option("--clock", options.clock, "The Unix time at the start")
        ->default_str(fmt::format("{}", options.clock));
    program.add_option("--assets", options.assets, "A folder to search first")->check(CLI::ExistingDirectory);
    // May be repeated, one override each time. Without the limit to one value, the list would also
    // swallow an address that follows it.
    program.add_option("--set", options.overrides, "Overrides a property of a configuration asset")
        ->type_name("ASSET:Property=JSON")
        ->allow_extra_args(false);
    program.add_flag("--ambient-pace", options.ambientPace,
                     "Step scenery, breathing and glints as a window that draws on the CPU does");

    // The size is copied only after parsing, because the parser fills the local list rather than
    // the two fields.
    const std::optional<int> exitCode = Parse(program, count, arguments);
    options.width = size.front();
    options.height = size.back();
    return exitCode;
}
