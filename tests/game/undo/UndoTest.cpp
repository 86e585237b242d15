/*
 * Checks how folds are taken back: one at a time by undo, all together by a restart, and not at
 * all once the dish is finished. UndoTest keeps the untouched board in `fresh`, and the tests
 * compare later boards with it. Where timing matters they skip the drags and create swipe
 * entities, so that a fold is requested in a chosen frame. The last test uses the plain fixture,
 * because it needs its own template written before the app starts.
 */
#include "game/level/LevelService.h"
#include "game/undo/Rewind.h"
#include "harness/BoardTest.h"

namespace {

using enum FoldDirection;
using testing::ElementsAre;
using testing::IsEmpty;

class UndoTest : public BoardTest {
protected:
    // The layout has to be set before PlayLevel, which boots the app. GoogleTest builds a new
    // fixture for each test, so each begins on this same board.
    UndoTest() {
        UseLayout("oooo/oBBo");
        PlayLevel(6);
        fresh = Stacks();
    }

    // Each drag carries the growing stack one cell on, from x = 0 to x = 3, which leaves three
    // folds to undo.
    void RollUpTheTopRow() {
        for (int x = 0; x < 3; ++x)
            DragStack({x, 1}, Right);
    }

    /// A swipe for the very next pass, wherever the stack's view happens to be.
    static void RequestSwipe(int stackId, FoldDirection direction) {
        game().CreateEntity().AddIngredientSwipe(direction, stackId);
    }

    decltype(Stacks()) fresh;
};

TEST_F(UndoTest, UndoMendsAPartedBoardButOnlyRestartHelpsWhenNoMoveIsLeft) {
    DragStack({1, 1}, Left);
    const auto joined = Stacks();
    DragStack({1, 0}, Left);
    EXPECT_THAT(Send("board")["flags"], ElementsAre("WrongMove"));
    Send("click UndoButton");
    WaitForBoard();
    EXPECT_EQ(Stacks(), joined);
    EXPECT_THAT(Send("board")["flags"], IsEmpty());

    // With (1, 1) already folded onto (0, 1), these five folds gather everything on (0, 0) and (3,
    // 0). The two empty cells between them leave no neighbour to fold onto.
    const Swipe deadEnd[] = {{{1, 0}, Left}, {{0, 1}, Down}, {{2, 1}, Down}, {{3, 1}, Down}, {{2, 0}, Right}};
    for (const auto& [cell, direction] : deadEnd)
        DragStack(cell, direction);
    EXPECT_THAT(Send("board")["flags"], ElementsAre("NoMoreMoves", "WrongMove"));
    EXPECT_FALSE(CanTap("UndoButton"));
    WaitForText("Restart");

    Tap("RestartButton");
    Wait(1.5);
    EXPECT_EQ(Stacks(), fresh);
    EXPECT_THAT(Send("board")["flags"], IsEmpty());
    EXPECT_FALSE(ShowsText("Restart"));
    EXPECT_EQ(game().levelEndResult().Value, "retry");
    FinishDish();
}

TEST_F(UndoTest, SwipesAreDroppedUntilTheLastUndoOfARestartIsCarriedOut) {
    RollUpTheTopRow();
    Rewind::Start(game());
    // A swipe is requested in every frame of the rewind. If one got through, its fold would show
    // in the comparison with `fresh` below.
    while (!game().undoStack().Value.empty()) {
        RequestSwipe(6, Up);
        RunFrames();
    }
    EXPECT_EQ(Stacks(), fresh);

    // The same swipe now folds, so the earlier ones were dropped because of the restart and not
    // because the move was impossible.
    RequestSwipe(6, Up);
    RunFrames();
    EXPECT_NE(Stacks(), fresh);
}

TEST_F(UndoTest, ARestartEndsWithTheNextRestartAndWithItsLevel) {
    const std::function<void()> interruptions[] = {[] { Rewind::Start(game()); }, &LevelService::StartCurrentLevel};
    for (const auto& interrupt : interruptions) {
        LevelService::StartCurrentLevel();
        RunFrames();
        WaitForBoard();
        RollUpTheTopRow();
        Rewind::Start(game());
        // One request for each of the three folds, all made before a frame runs, so the restart is
        // interrupted with undos still asked for.
        for (int undo = 0; undo < 3; ++undo)
            Rewind::RequestUndo(game());
        RunFrames();

        interrupt();
        RunFrames(3);
        RequestSwipe(6, Up);
        Wait(1);
        // A size of 0 would mean that the swipe was ignored or that a leftover undo took it back.
        EXPECT_EQ(game().undoStack().Value.size(), 1u) << "the fold is neither dropped nor taken back";
    }
}

TEST_F(UndoTest, AFinishedDishCannotBeUndone) {
    FinishDish();
    const auto dish = Stacks();
    Rewind::RequestUndo(game());
    Send("click RestartButton");
    Wait(0.5);
    EXPECT_EQ(Stacks(), dish);
    EXPECT_EQ(game().currentLevelMetaData().Data->Retries, 0);
}

using PlainRestartTest = BoardTest;

TEST_F(PlainRestartTest, BuildsTheLevelAnew) {
    WriteAsset("templates/RestartButton.xml",
               R"(<Include template="RoundButton"><RestartButton Button="."/></Include>)");
    UseLayout("BBoo");
    PlayLevel(1);
    const auto fresh = Stacks();
    DragStack({3, 0}, Left);
    Tap("RestartButton");
    EXPECT_EQ(Stacks(), fresh);
    // Ingredients waiting to spawn show that the level was built again rather than rewound.
    EXPECT_FALSE(game().GetGroup(GameMatcher::IngredientSpawn).empty());
    EXPECT_EQ(game().currentLevelMetaData().Data->Retries, 1);
}

} // namespace
