// The real game, with every ingredient unlocked, on a full board. A 60 Hz frame has 16,667 us.
#include "AllocationCount.h"
#include "PlayedGame.h"
#include "game/fold/Board.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "game/undo/Rewind.h"
#include "platform/render/Graphics.h"

#include <benchmark/benchmark.h>

namespace {

class FullBoard : public PlayedGame {
public:
    FullBoard() {
        constexpr int Cells = 16;
        while (Plyfold::IngredientService::GetNextIngredientId() >= 0)
            Plyfold::IngredientService::UnlockIngredient();
        for (int level = LevelService::LevelCount() - 1; Plyfold::Board(game()).count() < Cells; --level) {
            LevelService::StartLevel(level);
            Send("wait 3");
        }
    }

    /// Fails the run when the board takes more draw calls than a phone should be asked for.
    static void CountDrawing(benchmark::State& state) {
        constexpr int MostDrawCalls = 60;
        PlayedGame::CountDrawing(state);
        if (Graphics::statistics().drawCalls > MostDrawCalls)
            state.SkipWithError("The board takes too many draw calls.");
    }
};

void FullBoardAtRest(benchmark::State& state) {
    const FullBoard board;
    FullBoard::RunFrame();
    int64_t allocations = 0;
    for (auto _ : state) {
        allocations -= AllocationCount();
        FullBoard::RunFrame();
        allocations += AllocationCount();
    }
    // Per frame. The game allocates when it saves the level's time, every few seconds.
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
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
