// The real game on a host with no window, played one command at a time; docs/driver.md lists the commands.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/host/GameRun.h"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>

using DriverAnswer = nlohmann::ordered_json;

class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    /// Starts the game, in a process state that is fresh. Throws when it cannot.
    explicit Driver(const DriveOptions& options);

    /// Carries out one line. The answer has "ok", and an "error" when that is false.
    DriverAnswer Execute(std::string_view line);

    /// Answers each line of `input` with a line of `output`, and quits at the end of it.
    void Serve(std::istream& input, std::ostream& output);

    /// Runs frames without drawing. While paused it moves only the clock.
    void RunFrames(int64_t count = 1);
    void MoveClock(TimeSpan span);
    void Quit();

    GameRun& run() { return _run; }

private:
    void ShowClock() const;

    /// The clock is kept as a count of frames from a start, since a frame is not a whole number of ticks.
    DateTime _clockStart;
    int64_t _clockFrames = 0;
    GameRun _run;
    bool _ended = false;
};
