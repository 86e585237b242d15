/*
 * Replaces the asset of the level complete popup with a small one built around a given view class,
 * then wins levels through it and checks what Continue leads to, what is paid and when the buttons
 * appear. The asset has to be written before the game boots and loads it. The fail popup and the
 * skin popup are covered beside them, the latter opened directly instead of through a win.
 */
#include "game/level/LevelService.h"
#include "harness/SkinKitTest.h"

namespace {

constexpr const char* PopupFile = "templates/rewards/Plyfold LevelCompletePopup.xml";

// The first placeholder becomes the element of the view under test, the second whatever stands
// beside the reward in the row. Element names such as ContinueButton are what the tests tap, so
// they have to stay as they are.
std::string SmallPopup(std::string_view view, std::string_view besideTheReward = "") {
    return fmt::format(R"(
        <Include template="LevelEndFrame">
          <{}/>
          <Element name="HorizontalLayoutGroup" height="600">
            <HorizontalLayoutGroup spacing="24"/>{}
            <Include template="BonusCurrency" name="CurrencyReward"><LayoutElement preferredWidth="400"/></Include>
          </Element>
          <Include template="CoinCounter" name="CurrencyUiView"/>
          <Include template="Icon" name="MilestoneEndImage"/>
          <Include template="PrimaryButton" name="ContinueButton" position="0 -700"/>
        </Include>)",
                       view, besideTheReward);
}

class KitLevelEndPopupsTest : public RewardTest {
protected:
    /// Wins that level with a small popup of `view` in the place of the game's own.
    void WinWith(std::string_view view, int number) {
        WriteAsset(PopupFile, SmallPopup(view));
        Win(number);
    }
};

TEST_F(KitLevelEndPopupsTest, ThePlainPopupAsksForARatingALevelSooner) {
    // The limit of 5 already holds for level 5 with this view; the tests of the standard popup win
    // level 6 under the same limit.
    Set("Plyfold LevelConfig:RatePopupLevelStart", 5);
    WinWith("LevelCompletePopupView", 5);
    Wait(1.3);
    // Still held back after 1.3 seconds, so the tap below has to wait for the button.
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
    // Continue is up and the bonus is not: this second win has only the plain coins to give, which
    // makes the sum below Multiplied + Coins.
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
    // No free skips are left, so an interstitial would be due if this view asked for one, and
    // would stand between Continue and the board.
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
    // Levels 1 and 2 count as won; the failed level 3 must not be added.
    EXPECT_EQ(LevelService::CompletedLevels(), 2);
}

using KitSkinPopupTest = SkinKitTest;

TEST_F(KitSkinPopupTest, TheCoinsAndTheButtonWaitForTheSkinsProgress) {
    WriteAsset(PopupFile,
               SmallPopup("LevelCompleteSkinPopupView", R"(<Include template="SkinProgress" name="SkinProgress"/>)"));
    Boot();
    Send("open {}", CompletePopup);
    Wait(2);
    // The reward line comes in between 2 and 2.6 seconds after opening, and Continue later still.
    // It reads +0 because no level was won before the popup opened.
    EXPECT_FALSE(ShowsText("+0"));
    Wait(0.6);
    EXPECT_TRUE(ShowsText("+0"));
    EXPECT_FALSE(CanTap("ContinueButton"));
    Tap("ContinueButton");
    Wait(1);
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
}

} // namespace
