#include "game/skin/IngredientService.h"
#include "harness/RewardTest.h"

namespace {

class IngredientUnlockPopupTest : public RewardTest {
protected:
    IngredientUnlockPopupTest() { Set("Plyfold Config:IngredientUnlockLevels", "[5, 8]"); }

    static int32_t Earned() { return Plyfold::IngredientService::GetUnlockCount(); }
};

TEST_F(IngredientUnlockPopupTest, OnlyAFinishedVideoUnlocksTheIngredientShown) {
    Win(5, "IngredientUnlockPopup");
    WaitForText("Fried egg");
    WaitForText("Next unlock at level 8");

    Tap("unlockButton");
    Wait(1);
    Tap("Close");
    Wait(1);
    EXPECT_EQ(Earned(), 0);

    WatchVideo("unlockButton");
    WaitForModal(CompletePopup);
    EXPECT_EQ(Earned(), 1);
    EXPECT_TRUE(game().GetEntityWithSkinId("Egg").isRecentlyUnlockedIngredient());
}

// The video's ingredient is saved with the win that offered it, and the level's coins are owed beside it, so that a
// kill leaves no milestone to be played again for the next ingredient, and no level unpaid.
TEST_F(IngredientUnlockPopupTest, AKillAfterTheVideoLeavesTheIngredientWithItsWinAndItsCoins) {
    Win(5, "IngredientUnlockPopup");
    WatchVideo("unlockButton");
    WaitForModal(CompletePopup);
    Kill();
    Boot();
    EXPECT_EQ(Earned(), 1);
    EXPECT_EQ(Balance(), Coins);
    Tap("PlayButton");
    WaitForBoard();
    EXPECT_EQ(Send("board")["level"], 6);
}

TEST_F(IngredientUnlockPopupTest, TheLastMilestoneNamesNoLevelAndCanBeDeclinedAfterAWhile) {
    Win(8, "IngredientUnlockPopup");
    Wait(2.5);
    EXPECT_TRUE(ShowsText("More coming soon"));
    EXPECT_FALSE(CanTap("continueButton"));

    Tap("continueButton");
    WaitForModal(CompletePopup);
    EXPECT_EQ(Earned(), 0);
    Tap("ContinueButton");
    WaitForBoard();
}

} // namespace
