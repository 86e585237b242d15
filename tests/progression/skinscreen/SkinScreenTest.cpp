/*
 * Drives the skin screen as a player would: buying ingredients with coins and videos, turning its
 * pages, and reaching it through the buttons that open it. The ingredient tests start from a level
 * past the first milestone, while the page tests open the screen directly. Expected totals come
 * from the loaded catalogue, and most checks wait for animations to settle before they compare
 * positions or visibility.
 */
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "harness/SkinKitTest.h"
#include "model/config/AssetPlyfoldSkinsConfig.h"
#include "platform/render/MeshRenderer.h"
#include "progression/skincells/CustomSkinSelectionView.h"
#include "progression/skinscreen/SkinScreenView.h"

namespace {

class SkinScreenTest : public RewardTest {
protected:
    // Level 7 lies beyond the only milestone, 5, so the button that opens the screen can be
    // tapped. Coins are seeded before the app starts the level.
    void OpenFromLevel(int coins) {
        Set("Plyfold Config:IngredientUnlockLevels", "[5]");
        SeedSave({{"Game.Currency", coins}});
        PlayLevel(7);
        Tap("IngredientsButton");
        Wait(SettleSeconds);
    }

    static auto Cells() { return Named("SkinScreen").GetAllInChildren<CustomSkinSelectionView>(Search::All); }
    /// How many ingredients the catalogue holds, bread included, so that a new one needs no change here.
    static size_t Ingredients() {
        return AssetPlyfoldSkinsConfig::Load("Plyfold SkinsConfig")->IngredientSkins().size();
    }
    static std::string Found(int count) { return fmt::format("{} of {}", count, Ingredients()); }
    // True while the button's animation runs to call the player.
    static bool Calls() { return Named("IngredientsButton").GetInChildren<UiAnimation>()->Active(); }
};

TEST_F(SkinScreenTest, AVideoPaysForAnIngredientWhichShowsWithoutReopening) {
    OpenFromLevel(100);
    EXPECT_TRUE(ShowsText(Found(4)));
    EXPECT_FALSE(ShowsText("Fried egg"));
    EXPECT_FALSE(CanTap("UnlockRandomMoneyButton"));
    // These handles are kept through the purchase, so the later comparison proves that the same
    // renderers change while the screen stays open.
    const auto models = On<SkinScreenPageView>("SkinPage").gameObject().GetAllInChildren<MeshRenderer>();
    // Four ingredients are found at the start, at indices 0 to 3, so index 4 is the first locked
    // one and wears another material.
    EXPECT_NE(models[4]->material(), models[0]->material());
    EXPECT_EQ(Cells()[10]->IngredientImage->uvRect(), (Rect{0.1f, 0.1f, 0.1f, 0.1f}));

    WatchVideo("GetMoneyThroughAdsButton");
    // The video adds 60 coins to the 100. The purchase then takes 150 and leaves 10, too few for
    // another.
    EXPECT_EQ(Balance(), 160);
    Tap("UnlockRandomMoneyButton");
    EXPECT_EQ(Balance(), 10);
    WaitForModal("UnlockWheelPopup");
    // Long enough for the wheel to stop by itself, so that the tap takes the ingredient instead of
    // skipping the spin.
    Wait(8);
    Send("tap 270 100");
    Wait(2 * SettleSeconds);

    EXPECT_THAT(Modals(), testing::ElementsAre("SkinScreen"));
    EXPECT_THAT(Texts(), testing::IsSupersetOf<std::vector<std::string>>({Found(5) + " found", "Fried egg", "165"}));
    EXPECT_EQ(models[4]->material(), models[0]->material());
    EXPECT_FALSE(CanTap("UnlockRandomMoneyButton"));

    Back();
    Tap("IngredientsButton");
    Wait(SettleSeconds);
    // Reopening must not add a second set of cells to the first.
    EXPECT_EQ(Cells().size(), Ingredients());
}

TEST_F(SkinScreenTest, AFullCollectionSellsNothingAndFitsInEveryLanguage) {
    OpenFromLevel(1'000'000);
    // A negative id means that nothing is left to unlock. Each pass unlocks one ingredient, which
    // ends the loop.
    while (Plyfold::IngredientService::GetNextIngredientId() >= 0)
        Plyfold::IngredientService::UnlockIngredient();
    RunFrames(2);
    EXPECT_TRUE(ShowsText(Found(static_cast<int>(Ingredients()))));
    EXPECT_FALSE(CanTap("UnlockRandomMoneyButton"));
    // The language changes while the screen is open, so the names must be replaced and fitted in
    // place.
    for (const char* language : {"English", "German", "French", "Spanish"}) {
        app().ReplaceLanguage(language);
        RunFrames(2);
        for (const auto& cell : Cells())
            EXPECT_FALSE(cell->IngredientName->Label->clipped()) << cell->IngredientName->Text();
    }
    Back();
    // Coins are plentiful here, so only the lack of anything to buy keeps the button quiet.
    EXPECT_FALSE(Calls());
}

TEST_F(SkinScreenTest, TheButtonWaitsForTheFirstMilestoneAndCallsWhenTheCoinsSuffice) {
    Set("Plyfold Config:IngredientUnlockLevels", "[5]");
    // Playing level 5 is not enough; the button appears once the next level has started.
    PlayLevel(5);
    EXPECT_FALSE(CanTap("IngredientsButton"));
    LevelService::StartNextLevel();
    // One coin short of the price of 150: the button can be used but does not call.
    game().ReplaceCurrency(149);
    Wait(SettleSeconds);
    EXPECT_TRUE(CanTap("IngredientsButton"));
    EXPECT_FALSE(Calls());
    game().ReplaceCurrency(150);
    RunFrames(2);
    EXPECT_TRUE(Calls());
}

using SkinPagesTest = SkinKitTest;

TEST_F(SkinPagesTest, OnlyASidewaysFlickTurnsThePageAndTheControlsFollowItsSkins) {
    Boot();
    Open("SkinScreen");
    const SkinScreenView& screen = On<SkinScreenView>("SkinScreen");
    // Waits for the turn to end, then checks that a control of the expected page is within reach,
    // that the page area is raised to make room only when the buttons are there, and that the
    // coins are fully shown or fully hidden.
    const auto expectPage = [&](const char* control, bool hasButtons, float coinsAlpha) {
        Wait(SettleSeconds);
        EXPECT_TRUE(CanTap(control));
        EXPECT_EQ(CanTap("GetMoneyThroughAdsButton"), hasButtons);
        EXPECT_EQ(screen.PageContainer->offsetMin().y > 100.5f, hasButtons);
        EXPECT_EQ(screen.MoneyPool->alpha(), coinsAlpha);
    };
    EXPECT_EQ(screen.Pager->transform().children().size(), 3u);
    EXPECT_FALSE(CanTap("LastPageButton"));

    // None of these may turn the page. The first drag goes right, where no earlier page exists;
    // the second covers only 90 to the left; the last begins 80 vertically, so its 300 to the left
    // come too late to count as sideways.
    for (const char* command : {"drag 100 600 400 600", "drag 400 600 310 600", "press 400 600", "move 400 560",
                                "move 400 520", "move 100 520", "release"})
        SendLine(command);
    expectPage("BuyCell/Tile", false, 1);
    Send("drag 400 600 100 600");
    expectPage("RewardedCell/Tile", true, 1);
    Tap("NextPageButton");
    expectPage("MoneyCell/Tile", false, 0);
    EXPECT_FALSE(CanTap("NextPageButton"));

    // The second turn interrupts the first.
    Tap("LastPageButton");
    // Sent straight after the tap, without waiting for the page to settle. Both turns must count,
    // leading from the third page to the first.
    Send("click LastPageButton");
    expectPage("BuyCell/Tile", false, 1);
}

TEST_F(SkinPagesTest, TheKitsButtonsAppearCallAndOpenTheScreen) {
    Set("Plyfold SkinConfig:SkinUnlockLevel", 5);
    PlayLevel(4);
    // The dot makes each component use the object it sits on as its button, so the kit's plain
    // templates work without further parts.
    Show(R"(<Include template="RoundButton" name="Kit"><UiPulse/><SkinButton button="." animations="."/></Include>)");
    Show(
        R"(<Include template="LightButton" name="Plain" position="0 300"><CustomLevelSkinButton button="."/></Include>)");
    EXPECT_FALSE(CanTap("Kit"));
    LevelService::StartNextLevel();
    Wait(SettleSeconds);
    EXPECT_TRUE(CanTap("Kit"));
    EXPECT_FALSE(On<UiAnimation>("Kit").Active());
    // A newly unlocked skin is what makes the button call; reaching the level alone did not.
    Skin("Video").isSkinUnlocked(true);
    RunFrames(2);
    EXPECT_TRUE(On<UiAnimation>("Kit").Active());

    Tap("Plain");
    WaitForModal("SkinScreen");
    EXPECT_EQ(On<SkinScreenView>("SkinScreen").LinkedEntity().modalCategory().Value, ModalCategory::Screen);
}

} // namespace
