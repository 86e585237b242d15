#include "game/level/LevelService.h"
#include "harness/RewardTest.h"

namespace {

class KitLevelEndPopupsTest : public RewardTest {
protected:
    /// Wins that level with a small popup of `view` in the place of the game's own.
    void WinWith(std::string_view view, int number, std::string_view moreParts = "") {
        WriteAsset("templates/rewards/Plyfold LevelCompletePopup.xml", fmt::format(R"(
            <Include template="LevelEndFrame">
              <{}/>
              <Include template="BonusCurrency" name="CurrencyReward" height="400"/>
              <Include template="CoinCounter" name="CurrencyUiView"/>
              <Include template="Icon" name="MilestoneEndImage"/>
              <Include template="PrimaryButton" name="ContinueButton" position="0 -700"/>{}
            </Include>)",
                                                                                   view, moreParts));
        Win(number);
    }

    void RateAfterFiveLevels() { Set("Plyfold LevelConfig:RatePopupLevelStart", 5); }
};

TEST_F(KitLevelEndPopupsTest, ThePlainPopupAsksForARatingALevelSooner) {
    RateAfterFiveLevels();
    WinWith("LevelCompletePopupView", 5);
    Wait(1.3);
    EXPECT_FALSE(CanTap("ContinueButton"));
    Tap("ContinueButton");
    WaitForModal("AppRatingPopup");
    EXPECT_EQ(LevelService::CompletedLevels(), 5);
}

TEST_F(KitLevelEndPopupsTest, TheCurrencyPopupPaysPlainOrMultiplied) {
    WinWith("LevelCompleteCurrencyPopupView", 3);
    WatchVideo("bonusButton");
    Tap("ContinueButton");
    WaitForBoard();
    WinLevel();
    WaitUntil([this] { return CanTap("ContinueButton"); });
    EXPECT_FALSE(CanTap("bonusButton"));
    Tap("ContinueButton");
    WaitForBoard();
    EXPECT_EQ(Balance(), Multiplied + Coins);
}

TEST_F(KitLevelEndPopupsTest, TheAllLevelsPopupLeadsOnAndPaysNothing) {
    WinWith("AllLevelsCompletePopupView", 3);
    Tap("ContinueButton");
    WaitForBoard();
    EXPECT_EQ(LevelService::CompletedLevels(), 3);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(KitLevelEndPopupsTest, TheVariantNeverShowsAnInterstitial) {
    Set("App Config:AdFreeSkips", 0);
    WinWith("CustomLevelCompletePopupView", 12);
    Tap("ContinueButton");
    WaitForBoard();
    EXPECT_EQ(LevelService::CompletedLevels(), 12);
    EXPECT_EQ(Balance(), Coins);
}

TEST_F(KitLevelEndPopupsTest, TheFailPopupStartsTheSameLevelAgain) {
    PlayLevel(3);
    game().isLevelFailed(true);
    WaitForModal("Plyfold LevelFailPopup");
    Tap("ContinueButton");
    WaitForBoard();
    EXPECT_FALSE(game().isLevelFailed());
    EXPECT_EQ(LevelService::CompletedLevels(), 2);
}

} // namespace
