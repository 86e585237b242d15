/*
 * Reads argument lists as a main function would and checks the outcome and the options that were
 * filled in. An empty result means that the program should go on, and a number is the code to exit
 * with at once. The game and the driver have option types of their own but share one reader, so
 * the helper is a template over the type.
 */
#include "platform/options/CommandLine.h"

#include "support/ProcessTest.h"

#include <vector>

namespace {

/// Reads `arguments` after the program's name, as the game or the driver would.
template <class Options>
std::optional<int> Read(std::vector<const char*> arguments, Options& options) {
    // The reader expects the program's name as the first argument, so the cases can leave it out.
    arguments.insert(arguments.begin(), "plyfold");
    // Help, version and error texts are captured and dropped, which keeps them out of the test's
    // own output. Both captures must end before the result is returned.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const std::optional<int> exitCode =
        CommandLine::Read(static_cast<int>(arguments.size()), arguments.data(), "1.2.3", options);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return exitCode;
}

using CommandLineTest = ProcessTest;

TEST_F(CommandLineTest, HelpAndVersionEndTheRunWellAndAMistakeBadly) {
    // In turn: a missing value, an unknown option and a second plain argument all end with 2.
    const std::pair<std::vector<const char*>, std::optional<int>> cases[] = {
        {{}, std::nullopt}, {{"--help"}, EXIT_SUCCESS}, {{"--version"}, EXIT_SUCCESS},
        {{"--data"}, 2},    {{"--colour", "red"}, 2},   {{"a", "b"}, 2},
    };
    for (const auto& [arguments, exitCode] : cases) {
        RunOptions options;
        EXPECT_EQ(Read(arguments, options), exitCode) << testing::PrintToString(arguments);
    }
}

TEST_F(CommandLineTest, TheGameAndTheDriverTakeTheirOptions) {
    RunOptions game;
    // The address has no option before it: the one plain argument becomes the URL.
    EXPECT_EQ(Read({"--data", "saves", "--language", "German", "plyfold://level"}, game), std::nullopt);
    EXPECT_EQ(game.data, "saves");
    EXPECT_EQ(game.language, "German");
    EXPECT_EQ(game.url, "plyfold://level");
    EXPECT_TRUE(game.country.empty());

    DriveOptions driven;
    EXPECT_EQ(Read({"--data", "saves"}, driven), std::nullopt);
    EXPECT_EQ(std::tie(driven.width, driven.height, driven.seed, driven.clock),
              std::make_tuple(540, 960, 1, 1704067200));
    EXPECT_EQ(driven.country + " " + driven.language, "JP English");
    EXPECT_FALSE(driven.ambientPace);

    // Reads into the same options again, so the values given here replace the defaults checked
    // above. A repeated `--set` adds to the list in the order given.
    EXPECT_EQ(
        Read({"--data", "saves", "--size", "720x1280", "--set", "A:B=1", "--set", "C:D=2", "--ambient-pace"}, driven),
        std::nullopt);
    EXPECT_EQ(std::tie(driven.width, driven.height), std::make_tuple(720, 1280));
    EXPECT_TRUE(driven.ambientPace);
    EXPECT_THAT(driven.overrides, testing::ElementsAre("A:B=1", "C:D=2"));

    // Unlike the game, the driver cannot do without `--data`. A size needs both numbers, and
    // neither may be 0.
    for (const std::vector<const char*>& wrong : std::vector<std::vector<const char*>>{
             {}, {"--data", "saves", "--size", "0x960"}, {"--data", "saves", "--size", "540"}}) {
        DriveOptions options;
        // An accepted command line gives an empty result, which value_or turns into success so
        // that the check fails for it as well.
        EXPECT_NE(Read(wrong, options).value_or(EXIT_SUCCESS), EXIT_SUCCESS) << testing::PrintToString(wrong);
    }
}

} // namespace
