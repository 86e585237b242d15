// The real game, with every ingredient unlocked, on a full board. A 60 Hz frame has 16,667 us.
#include "driver/library/Driver.h"
#include "game/fold/Board.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "game/undo/Rewind.h"
#include "platform/core/Console.h"
#include "platform/core/Global.h"
#include "platform/host/Frame.h"
#include "platform/render/Graphics.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

class FullBoard {
public:
    FullBoard() {
        ResetProcessState();
        Console::Redirect([](Console::Severity, std::string_view) {});
        _options.data = std::filesystem::temp_directory_path() / fmt::format("plyfold-bench-{}", getpid());
        _driver.emplace(_options);
        _driver->Execute("wait 3");
        _driver->Execute("click PlayButton");
        while (Plyfold::IngredientService::GetNextIngredientId() >= 0)
            Plyfold::IngredientService::UnlockIngredient();
        for (int level = LevelService::LevelCount() - 1; Plyfold::Board(game()).count() < Cells; --level) {
            LevelService::StartLevel(level);
            _driver->Execute("wait 3");
        }
    }

    ~FullBoard() {
        _driver.reset();
        ResetProcessState();
        std::filesystem::remove_all(_options.data);
    }

    static GameContext& game() { return Contexts::sharedInstance().game; }

    /// All of a frame but its drawing.
    static void RunFrame() {
        Frame::Run(1.0f / Driver::FramesPerSecond);
        Frame::Compose();
    }

    static void CountDrawing(benchmark::State& state) {
        Graphics::Capture();
        state.counters["drawCalls"] = Graphics::statistics().drawCalls;
        state.counters["triangles"] = Graphics::statistics().triangles;
    }

private:
    static constexpr int Cells = 16;

    DriveOptions _options;
    std::optional<Driver> _driver;
};

void FullBoardAtRest(benchmark::State& state) {
    const FullBoard board;
    FullBoard::RunFrame();
    for (auto _ : state)
        FullBoard::RunFrame();
    FullBoard::CountDrawing(state);
}
BENCHMARK(FullBoardAtRest)->Unit(benchmark::kMicrosecond);

/// A stack is always in the air: it is folded and taken back in turn, three times a second.
void FullBoardFolding(benchmark::State& state) {
    constexpr int FramesPerMove = 20;
    const FullBoard board;
    GameContext& game = FullBoard::game();
    int frame = 0;
    const auto runFrame = [&] {
        if (frame++ % FramesPerMove == 0) {
            if (game.undoStack().Value.empty())
                game.CreateEntity().AddIngredientSwipe(FoldDirection::Right, 0);
            else
                Rewind::RequestUndo(game);
        }
        FullBoard::RunFrame();
    };
    // The first fold and the first undo load what they need.
    while (frame < 2 * FramesPerMove)
        runFrame();
    for (auto _ : state)
        runFrame();
    FullBoard::CountDrawing(state);
}
BENCHMARK(FullBoardFolding)->Unit(benchmark::kMicrosecond);

} // namespace
