/*
 * Runs the skin screen's cells through the booted app, one unlocking condition at a time: coins,
 * waiting time, the social gift, videos and progress skins. A test seeds or changes the game's
 * state, taps a cell by its path and compares the selected skin with what the cell shows. The
 * choice changes as cells are tapped, while the event that reports it is recorded once, at
 * closing.
 */
#include "harness/LevelEvents.h"
#include "harness/SkinKitTest.h"
#include "platform/resources/Palette.h"
#include "progression/skincells/SkinSelectionView.h"

namespace {

class SkinSelectionTest : public SkinKitTest {
protected:
    void OpenCells() {
        Boot();
        Open("SkinScreen");
    }

    static SkinSelectionView& Cell(std::string_view name) { return On<SkinSelectionView>(name); }
};

TEST_F(SkinSelectionTest, ASkinIsBoughtOnlyAtItsPriceAndTheChoiceIsReportedAtClosing) {
    SeedSave({{"Game.Currency", 299}});
    OpenCells();
    const auto events = LevelEvents::Record();
    EXPECT_FALSE(CanTap("BuyCell/BuyButton"));
    // None of these skins is unlocked yet, so tapping their tiles must neither change the choice
    // nor cost coins.
    for (const char* locked : {"BuyCell/Tile", "LevelCell/Tile", "TimeCell/Tile"})
        Tap(locked);
    EXPECT_EQ(SelectedSkin(), "Own");
    EXPECT_EQ(Balance(), 299);

    // One coin more makes 300, the exact price, so the purchase leaves 0.
    game().ReplaceCurrency(300);
    Tap("BuyCell/BuyButton");
    RunFrames(2);
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(Cell("BuyCell").Selected->activeSelf());
    EXPECT_FALSE(Cell("MoneyCell").Selected->activeSelf());

    // This puts the choice back to Own and the next tap returns it to Bought, yet closing reports
    // a single selection.
    Tap("MoneyCell/Tile");
    EXPECT_EQ(SelectedSkin(), "Own");
    Tap("BuyCell/Tile");
    Back();
    EXPECT_THAT(*events, testing::ElementsAre("unlocked Bought", "selected Bought"));
}

TEST_F(SkinSelectionTest, WaitingSkinsCountUpToTheirUnlockAndAreThenNewUntilChosen) {
    OpenCells();
    EXPECT_TRUE(ShowsText("0/5"));
    EXPECT_TRUE(ShowsText("1h 4m"));
    // 3900 seconds are 1 h 5 min, a minute more than the label shows, so the wait is over even if
    // the label leaves out seconds.
    Send("clock 3900");
    Wait(1.1);
    EXPECT_TRUE(ShowsText("0s"));

    // Turning the page away and back must not use up the new mark; only choosing the skin does.
    Tap("NextPageButton");
    Wait(SettleSeconds);
    Tap("LastPageButton");
    EXPECT_TRUE(Cell("TimeCell").Animations[0]->Active());
    Tap("TimeCell/Tile");
    RunFrames(2);
    EXPECT_FALSE(Cell("TimeCell").Animations[0]->Active());
}

TEST_F(SkinSelectionTest, TheSocialGiftArrivesEvenWhenTheScreenIsClosedAtOnce) {
    OpenCells();
    Tap("InstagramCell/Tile");
    EXPECT_FALSE(Skin("Social").isSkinUnlocked());
    Back();
    EXPECT_TRUE(Skin("Social").isSkinUnlocked());
    EXPECT_EQ(SelectedSkin(), "Social");
}

TEST_F(SkinSelectionTest, OnlyAWholeVideoUnlocksAndAProgressSkinMustHaveBeenOffered) {
    OpenCells();
    Tap("NextPageButton");
    AbandonVideo("RewardedCell/Tile");
    EXPECT_FALSE(Skin("Video").isSkinUnlocked());
    WatchVideo("RewardedCell/BuyButton");
    EXPECT_EQ(SelectedSkin(), "Video");

    const SkinSelectionView& first = Cell("ProgressCell");
    // Second being unlocked does nothing for this cell, which stands for First: until First is
    // offered, a tap starts no video.
    Skin("Second").isSkinUnlocked(true);
    Send("tap {}", PointOf("ProgressCell"));
    Wait(SettleSeconds);
    EXPECT_FALSE(app().isShowingAd());
    EXPECT_TRUE(first.Lock->activeSelf());
    EXPECT_EQ(first.Icon->color(), Palette::Get("Ink"));

    Skin("First").isSkinUnlockable(true);
    RunFrames(2);
    EXPECT_FALSE(first.Lock->activeSelf());
    WatchVideo("ProgressCell/BuyButton");
    EXPECT_EQ(SelectedSkin(), "First");
    // Taking the skin also clears the offer.
    EXPECT_FALSE(Skin("First").isSkinUnlockable());
    EXPECT_EQ(first.Icon->color(), Color::White);
}

} // namespace
