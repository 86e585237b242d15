// End-to-end tests are short scripts:
//
//     TEST_F(PlayTest, TheSoundSwitchIsRemembered) {
//         SeedSave({{"CompletedLevels", 12}});
//         Start();
//         Tap("settingsButton");
//         ...
//         Restart();
//         WaitForText("Level 13");
//     }
//
// The game runs in this process, so a test may also look straight at its contexts, objects and `Settings`. A step that
// fails throws, which ends the test with what the screen showed.
#pragma once

#include "driver/library/Driver.h"
#include "platform/mesh/Picture.h"
#include "support/ProcessTest.h"

#include <nlohmann/json.hpp>

#include <variant>

class PlayTest : public ProcessTest {
protected:
    using SavedValue = std::variant<int32_t, float, std::string>;

    /// In the game's time.
    static constexpr double UsualPatienceSeconds = 10;

    PlayTest();

    /// For the next start. `data` is a folder of the test's own; add to `overrides` as with `--set`.
    DriveOptions options;

    /// Writes values into the save, while the game is not running.
    void SeedSave(const std::map<std::string, SavedValue>& values);
    /// Writes a file that takes the place of the game's own asset: `WriteAsset("scenes/Main.xml", ...)`.
    void WriteAsset(const std::filesystem::path& name, std::string_view content);

    /// Starts the game and runs its first frame.
    void Start();
    /// Closes the game as a player would.
    void Quit();
    /// Ends it with no pause and no quit, as a crash would.
    void Kill();
    /// Quits, and starts again when the clock has moved on so far.
    void Restart(double secondsAway = 0);

    /// Sends a command of the driver, which must succeed, and gives its answer.
    template <class... Args>
    DriverAnswer Send(fmt::format_string<Args...> command, Args&&... arguments) {
        return SendLine(fmt::format(command, std::forward<Args>(arguments)...));
    }
    DriverAnswer SendLine(std::string_view line);
    /// Gives the answer even when it is an error.
    DriverAnswer TrySend(std::string_view line);

    void Wait(double seconds);
    /// Runs frames until `condition` holds.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                   double patience = UsualPatienceSeconds);
    void WaitForText(std::string_view part);

    /// Waits for a control to come within reach and to rest, then taps it. `FindControl` says what a name may be.
    void Tap(std::string_view control);
    bool CanTap(std::string_view control);

    /// The visible labels' texts, bottom first.
    std::vector<std::string> Texts();
    /// Whether one of them contains `part`.
    bool ShowsText(std::string_view part);

    /// Draws the frame. With PLYFOLD_SHOTS set to a folder, the picture is also kept there, to be looked at.
    Picture Shot(std::string_view name = "shot");

private:
    Driver& driver();

    std::optional<Driver> _driver;
};
