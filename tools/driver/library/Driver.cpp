/*
 * Runs the game in step with a stream of commands. Serve reads a line, Execute turns it into an
 * answer through the command table, and commands call back into RunFrames, MoveClock and Quit.
 * Game time comes from the frames run rather than from the machine, and once `_ended` is set no
 * further command is carried out.
 */
#include "driver/library/Driver.h"

#include "driver/library/DriverCommand.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "platform/resources/ConfigFiles.h"
#include "platform/web/WebClient.h"

#include <istream>
#include <ostream>

namespace {

/// Sets all that a window's host would take from the machine.
const RunOptions& InjectSurroundings(const DriveOptions& options) {
    Screen::Instance().FitInto(options.width, options.height);
    Screen::Instance().unsafe.top = options.notch;
    Time::Instance().utcNow = DateTime::FromUnixSeconds(options.clock);
    Time::Instance().ambientRate = options.ambientPace ? Application::AmbientRateOnTheCpu : 0;
    EngineRandom::Seed(options.seed);
    if (!options.assets.empty())
        Resources::AddFolder(options.assets);
    for (const std::string& setting : options.overrides)
        ConfigFiles::Override(setting);
    return options;
}

} // namespace

// The surroundings are set while the argument for `_run` is evaluated, so they are in place before
// the game is constructed.
Driver::Driver(const DriveOptions& options)
    : _clockStart(DateTime::FromUnixSeconds(options.clock)),
      _run(InjectSurroundings(options), GameRun::Desktop::Avoid) {}

DriverAnswer Driver::Execute(std::string_view line) {
    try {
        Require(!_ended, "The game has quit.");
        DriverAnswer answer{{"ok", true}};
        DriverCommand::Dispatch(line, *this, answer);
        return answer;
    } catch (const std::exception& error) {
        // A fresh object, so members that a command added before it failed are dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Serve(std::istream& input, std::ostream& output) {
    // Invalid UTF-8 is replaced because dump would otherwise throw, outside Execute's catch. The
    // flush lets a caller wait for each answer before sending its next line.
    for (std::string line; !_ended && std::getline(input, line);)
        output << Execute(line).dump(-1, ' ', false, DriverAnswer::error_handler_t::replace) << std::endl;
    Quit();
}

void Driver::RunFrames(int64_t count) {
    // A paused game gets a single step of no time, however many frames the clock moves on.
    if (_run.paused()) {
        _clockFrames += count;
        ShowClock();
        return _run.Step(0);
    }
    for (int64_t i = 0; i < count; ++i) {
        ++_clockFrames;
        ShowClock();
        WebClient::WaitForRequests();
        _run.Step(1.0f / FramesPerSecond);
    }
}

void Driver::MoveClock(TimeSpan span) {
    _clockStart = _clockStart + span;
    ShowClock();
}

void Driver::Quit() {
    // The flag makes a second call harmless: Serve calls this again after a `quit` command.
    if (!std::exchange(_ended, true))
        _run.Quit();
}

void Driver::ShowClock() const {
    // Computed afresh from the count, so rounding does not add up; 90 frames are 1.5 seconds,
    // which an integer division would cut to 1.
    Time::Instance().utcNow = _clockStart + TimeSpan::FromSeconds(static_cast<double>(_clockFrames) / FramesPerSecond);
}
