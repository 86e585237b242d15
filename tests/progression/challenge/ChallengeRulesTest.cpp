// The rules that rest in this game, woken by giving the challenges the components that they read.
#include "ChallengeTest.h"
#include "app/canvas/ViewGameContextExtension.h"
#include "model/challenge/ChallengeType.h"

namespace {

class ChallengeRulesTest : public ChallengeTest {
protected:
    // Sets the completion flag by hand, so a test can fix the moves or the seconds at the win
    // without solving the board.
    void Complete() {
        game().isLevelComplete(true);
        RunFrames();
    }
};

TEST_F(ChallengeRulesTest, AChallengeOpensWithAWinAndIsBoughtOnce) {
    WriteAsset("templates/ListButton.xml", R"(
        <Include template="RoundButton">
          <EngineView/><OpenChallengesButton Button="." Notification="Badge"/>
          <Include template="Badge" name="Badge" text="New"/>
        </Include>)");
    PlayLevel(4);
    ViewGameContextExtension::CreateGameCanvasView(game(), "ListButton");
    // Winning level 4 makes level 5 the next one, which opens challenge 0 but not challenge 1, set
    // for level 6.
    Challenge(0).AddChallengeUnlockLevel(5);
    Challenge(0).AddChallengeCosts(50);
    Challenge(1).AddChallengeUnlockLevel(6);
    Complete();
    EXPECT_EQ(StateOf(0), ChallengeState::Available);
    EXPECT_EQ(StateOf(1), ChallengeState::Unavailable);
    LevelService::StartNextLevel();

    // One coin short of the cost of 50, so the request for challenge 0 must be refused; challenge
    // 1 is refused for its level.
    game().ReplaceCurrency(49);
    Challenge(0).isChallengeUnlock(true);
    Challenge(1).isChallengeUnlock(true);
    Wait(1);
    EXPECT_FALSE(ShowsText("New"));
    Tap("ListButton");
    Wait(1);
    EXPECT_TRUE(ShowsText("Opens at level 6"));
    EXPECT_FALSE(CanTap("UnlockButton"));
    EXPECT_EQ(StateOf(0), ChallengeState::Available);
    EXPECT_EQ(StateOf(1), ChallengeState::Unavailable);

    game().ReplaceCurrency(120);
    Tap("UnlockButton");
    RunFrames();
    // A second request for a bought challenge must not charge again: 120 - 50 leaves 70, where a
    // double charge would leave 20.
    Challenge(0).isChallengeUnlock(true);
    RunFrames();
    EXPECT_EQ(Balance(), 70);
    EXPECT_FALSE(Challenge(0).isChallengeAffordable());
    EXPECT_TRUE(CanTap("ChallengeUiViewMoves/PlayButton"));

    Tap("CloseButton");
    // The cost equals the 70 coins left, so an exact balance counts as affordable and brings the
    // badge back.
    Challenge(1).AddChallengeCosts(70);
    Challenge(1).ReplaceChallengeState(ChallengeState::Available);
    WaitForText("New");
}

TEST_F(ChallengeRulesTest, TheMoveBudgetKeepsTheBestScoreAndFailsOnlyAfterTheLastMove) {
    PlayChallenge();
    Challenge(1).AddChallengeType(ChallengeType::Moves);
    Challenge(1).AddChallengeMoves(7);
    // The score is the moves left at the win. The second win leaves 2, which is worse, so 3 stays.
    for (const int32_t left : {3, 2}) {
        Request(1);
        WaitForText("Moves left: 7");
        game().ReplaceChallengeRemainingMoves(left);
        Complete();
        EXPECT_EQ(Challenge(1).challengeScore().Value, 3);
    }

    Request(1);
    // The last move may still win, so zero moves left fails the level once that move has ended,
    // not during it.
    game().isChallengeMoveInProgress(true);
    game().ReplaceChallengeRemainingMoves(0);
    RunFrames(2);
    EXPECT_FALSE(game().isLevelFailed());
    game().isChallengeMoveInProgress(false);
    RunFrames();
    EXPECT_TRUE(game().isLevelFailed());

    // Challenge 0 has no move budget, so starting it must clear the failure, the counter and its
    // label.
    Request(0);
    EXPECT_FALSE(game().isLevelFailed() || game().hasChallengeRemainingMoves() || ShowsText("Moves left"));
    EXPECT_EQ(Settings::GetInt("Plyfold.Challenge.1.Score"), 3);
}

TEST_F(ChallengeRulesTest, TheClockCountsOnlyPlayAndKeepsTheFastestWin) {
    PlayChallenge();
    Challenge(1).AddChallengeType(ChallengeType::Time);
    Challenge(1).AddChallengeTime(60);
    // Each score is 60 plus the whole seconds played, and the lowest is kept: 2.5 s gives 62, the
    // slower 3.5 s leaves it, and 1.5 s gives 61. The half seconds keep the few extra frames from
    // tipping a run into the next second.
    const std::pair<double, int32_t> runs[] = {{2.5, 62}, {3.5, 62}, {1.5, 61}};
    for (const auto& [seconds, best] : runs) {
        Request(1);
        Wait(seconds);
        Complete();
        EXPECT_EQ(Challenge(1).challengeScore().Value, best);
    }

    Request(1);
    Send("open {}", ListScreen);
    // The clock stands still under the open list: after these 3 seconds it still reads 01:00. The
    // 01:01 on the card is the best score, 61.
    Wait(3);
    EXPECT_TRUE(ShowsText("Time: 01:01"));
    Tap("CloseButton");
    WaitForText("01:00");

    LevelService::StartCurrentLevel();
    RunFrames(2);
    EXPECT_FALSE(game().hasChallengeRemainingTime() || game().isChallengeTimerView());
}

} // namespace
