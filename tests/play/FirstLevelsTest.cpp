/*
 * Plays a new player's first six levels on one save, closing and reopening the game after each
 * tutorial win so that progress has to come back from storage. The hand's swipe gives the folds of
 * the first five levels; on the sixth the fold rules supply them, to try undo and restart before
 * the win.
 */
#include "game/fold/Board.h"
#include "game/level/LevelService.h"
#include "harness/BoardTest.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "platform/storage/Settings.h"

namespace {

class FirstLevelsTest : public BoardTest {
protected:
    /// Drags as the tutorial's hand shows.
    void FollowHand() {
        // The way from start to end must equal a direction's vector exactly, since the search
        // result is dereferenced at once.
        const Vector3 start = game().tutorialSwipe().Start, way = game().tutorialSwipe().End - start;
        const auto& directions = FoldDirectionExtensions::Directions;
        DragStack(Vector2Int(start), *std::ranges::find(directions, way, &FoldDirectionExtensions::GetVector3));
    }

    /// A win is saved when the game closes.
    void EatAndComeBack() {
        EatDish();
        Quit();
        Boot();
        Tap("PlayButton");
        WaitForBoard();
    }
};

TEST_F(FirstLevelsTest, ANewPlayerFollowsTheHandThroughTheTutorialThenUndoesRestartsAndWinsAlone) {
    Boot();
    Tap("PlayButton");
    WaitForBoard();
    for (int level = 1; level <= 5; ++level) {
        WaitForText(fmt::format("Level {}", level));
        ASSERT_TRUE(game().isTutorial());
        // Each fold lays one stack on another, so a board of four stacks takes three.
        for (size_t folds = Stacks().size() - 1; folds > 0; --folds)
            FollowHand();
        ASSERT_TRUE(game().isPlyfoldComplete());
        EXPECT_FALSE(game().isTutorial());
        WaitForText("Tap to take a bite!");
        EatAndComeBack();
    }

    WaitForText("Level 6");
    EXPECT_FALSE(game().isTutorial());
    EXPECT_EQ(Settings::GetInt("Tutorial.Complete"), 1);

    const auto fresh = Stacks();
    const auto foldAny = [&] {
        const auto stacks = Plyfold::Board(game()).Stacks();
        const auto move = Plyfold::FoldRules::Moves(stacks).front();
        DragStack(stacks[move.origin].cell, move.direction);
        Wait(0.5);
    };
    EXPECT_FALSE(CanTap("UndoButton"));
    foldAny();
    EXPECT_NE(Stacks(), fresh);
    Tap("UndoButton");
    Wait(0.5);
    EXPECT_EQ(Stacks(), fresh);

    foldAny();
    foldAny();
    Tap("RestartButton");
    Wait(1);
    EXPECT_EQ(Stacks(), fresh);
    EXPECT_EQ(game().currentLevelMetaData().Data->Retries, 1);

    WinLevel();
    Quit();
    Boot();
    // Five tutorial levels and the sixth, whose win was stored by the quit.
    EXPECT_EQ(LevelService::CompletedLevels(), 6);
}

} // namespace
