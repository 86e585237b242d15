// The real game, with every ingredient unlocked, on a full board.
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
        // A player has met them one at a time, and no longer sees a sign on each that says it is new.
        for (GameEntity skin : game().GetEntities(GameMatcher::RecentlyUnlockedIngredient))
            skin.isRecentlyUnlockedIngredient(false);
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
    FullBoard::MeasureLogic(state, FullBoard::RunFrame);
    FullBoard::CountDrawing(state);
}
BENCHMARK(FullBoardAtRest)->Unit(benchmark::kMicrosecond);

/// A stack is always in the air: it is folded and taken back in turn, three times a second.
class FoldingBoard : public FullBoard {
public:
    FoldingBoard() {
        // The first fold and the first undo load what they need.
        while (_frame < 2 * FramesPerMove)
            RunFrame();
    }

    void RunFrame() {
        if (_frame++ % FramesPerMove == 0) {
            if (game().undoStack().Value.empty())
                game().CreateEntity().AddIngredientSwipe(FoldDirection::Right, 0);
            else
                Rewind::RequestUndo(game());
        }
        FullBoard::RunFrame();
    }

private:
    static constexpr int FramesPerMove = 20;
    int _frame = 0;
};

void FullBoardFolding(benchmark::State& state) {
    FoldingBoard board;
    FoldingBoard::MeasureLogic(
        state, [&] { board.RunFrame(); }, /*somethingHappens=*/true);
    FullBoard::CountDrawing(state);
}
BENCHMARK(FullBoardFolding)->Unit(benchmark::kMicrosecond);

/// The same, all the way to pixels in memory.
void FullBoardDrawn(benchmark::State& state) {
    FoldingBoard board;
    const auto runDrawnFrame = [&] {
        board.RunFrame();
        Graphics::RedrawWhole();
        benchmark::DoNotOptimize(Graphics::Capture());
    };
    runDrawnFrame();
    FoldingBoard::MeasureDrawn(state, runDrawnFrame, {.cpuMs = 60, .frameMs = 12});
}
BENCHMARK(FullBoardDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
