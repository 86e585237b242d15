#pragma once

#include "driver/library/Driver.h"
#include "model/Contexts.h"

#include <benchmark/benchmark.h>

/// The real game on a new save, past its main menu, for as long as this lives.
class PlayedGame {
public:
    PlayedGame();
    ~PlayedGame();

    static GameContext& game() { return Contexts::sharedInstance().game; }

    /// Carries out a command of the driver, which must succeed.
    void Send(std::string_view command);
    /// All of a frame but its drawing.
    static void RunFrame();
    /// Draws the last frame, and reports what that took.
    static void CountDrawing(benchmark::State& state);

private:
    DriveOptions _options;
    std::optional<Driver> _driver;
};
