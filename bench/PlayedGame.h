#pragma once

#include "AllocationCount.h"
#include "driver/library/Driver.h"
#include "model/Contexts.h"
#include "platform/storage/Settings.h"

#include <benchmark/benchmark.h>

/// The real game on a new save, past its main menu, for as long as this lives.
class PlayedGame {
public:
    /// What a drawn frame may take, in milliseconds: one at 60 Hz.
    static constexpr double FrameBudgetMs = 1000.0 / Driver::FramesPerSecond;
    /// What a drawn frame may cost: the CPU time of all the process's threads, and the time on the clock.
    struct DrawnReach {
        double cpuMs;
        double frameMs = FrameBudgetMs;
    };
    /// What a frame's logic may take, in microseconds: 3% of a drawn frame.
    static constexpr double LogicBudgetUs = 0.03 * FrameBudgetMs * 1000;

    PlayedGame();
    ~PlayedGame();

    static GameContext& game() { return Contexts::sharedInstance().game; }

    /// Carries out a command of the driver, which must succeed.
    void Send(std::string_view command);
    /// Its answer to a question, which must succeed.
    DriverAnswer Ask(std::string_view question);
    /// All of a frame but its drawing.
    static void RunFrame();
    /// A whole frame, drawn into memory: the whole picture, as when the camera moves.
    static void RunDrawnFrame();
    /// Draws the last frame whole, and reports what that took.
    static void CountDrawing(benchmark::State& state);

    /// Times `runFrame`, the logic of a frame, beside `LogicBudgetUs`. Unless something happens in the frames, it fails
    /// if one that stored nothing allocated.
    template <class Step>
    static void MeasureLogic(benchmark::State& state, Step runFrame, bool somethingHappens = false);
    /// Times `runFrame`, a drawn frame, beside its reach. It needs real time, since drawing takes more threads.
    template <class Step>
    static void MeasureDrawn(benchmark::State& state, Step runFrame, DrawnReach reach);

private:
    DriveOptions _options;
    std::optional<Driver> _driver;
};

template <class Step>
void PlayedGame::MeasureLogic(benchmark::State& state, Step runFrame, bool somethingHappens) {
    int64_t allocations = 0, storingFrames = 0;
    for (auto _ : state) {
        const int64_t allocationsBefore = AllocationCount(), commitsBefore = Settings::Commits();
        runFrame();
        if (Settings::Commits() != commitsBefore)
            ++storingFrames;
        else
            allocations += AllocationCount() - allocationsBefore;
    }
    // A frame's share, of those that stored nothing.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["storingFrames"] = static_cast<double>(storingFrames);
    state.counters["reachUs"] = LogicBudgetUs;
    if (allocations > 0 && !somethingHappens)
        state.SkipWithError("A frame that stored nothing allocated.");
}

template <class Step>
void PlayedGame::MeasureDrawn(benchmark::State& state, Step runFrame, DrawnReach reach) {
    for (auto _ : state)
        runFrame();
    state.counters["reachCpuMs"] = reach.cpuMs;
    state.counters["reachMs"] = reach.frameMs;
}
