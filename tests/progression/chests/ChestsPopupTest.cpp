/*
 * Opens a two-chest popup over a running level and checks what the chests pay, what they cost to
 * open and when they are due. The fixture writes small templates and fixes the coin prize before
 * the game starts, so balances can be compared exactly. Two tests open the popup directly through
 * a key press and the system that creates it; the last one wins real levels and reads the ready
 * flag instead.
 */
#include "harness/LevelEvents.h"
#include "harness/RewardTest.h"
#include "model/skin/IngredientSkinData.h"
#include "platform/input/Input.h"
#include "progression/chests/ChestsFeature.h"

namespace {

class ChestsPopupTest : public RewardTest {
protected:
    ChestsPopupTest() {
        // The upper bound is not drawn, so a range one wide makes every coin prize exactly
        // `Coins`.
        Set("Plyfold SkinConfig:ChestMinCurrency", Coins);
        Set("Plyfold SkinConfig:ChestMaxCurrency", Coins + 1);
        WriteAsset("templates/TestChest.xml", R"(
            <Element size="300">
              <Image/><ChestContentView/>
              <Include template="Chest"><ChestView ChestLid="lid"/></Include>
              <Include template="Icon" name="Flare"/>
              <Element name="Inside" size="100">
                <Include template="Icon" name="SkinRewardView"><SkinRewardView Icon="."/></Include>
                <Include template="Label" name="CoinReward"><CoinRewardView CoinLabel="."/></Include>
              </Element>
              <Include template="VideoButton" name="RewardedButton" size="300 132"/>
            </Element>)");
        // The view finds its chests by these paths, so the names Left and Right must match the
        // elements below. Their order also numbers the chests in the events: Left is chest_1 and
        // Right is chest_2.
        WriteAsset("templates/ChestsPopup.xml", R"(
            <Include template="BarePopupFrame">
              <ChestsPopupView Chests="Left/Chest, Right/Chest" ChestUiViews="Left, Right"
                               ContinueButtonCanvasGroup="ContinueButton"/>
              <Include template="TestChest" name="Left" position="-200 0"/>
              <Include template="TestChest" name="Right" position="200 0"/>
              <Include template="Icon" name="BestReward"><BestRewardView Icon="."/></Include>
              <Element name="InfoLabelCanvasGroup"><CanvasGroup/></Element>
              <Include template="PrimaryButton" name="ContinueButton" position="0 -500"><CanvasGroup/></Include>
            </Include>)");
    }

    void OpenByKey() {
        Input::PressLetter('y');
        RunFrames();
        // Run by hand after the frame that takes the key press, so no level has to be won first.
        OpenChestPopupSystem(contexts()).Execute();
        Wait(1);
    }

    // The unlock type is held both in the skin's data and in a component, so both are changed to
    // keep them in step.
    static GameEntity PutPizzaInAChest() {
        GameEntity pizza = game().GetEntityWithSkinId("Pizza");
        pizza.skinData().Value->UnlockType = SkinUnlockType::Chest;
        pizza.ReplaceSkinUnlockType(SkinUnlockType::Chest);
        return pizza;
    }
};

TEST_F(ChestsPopupTest, TheFirstChestIsFreeAndTheNextTakesAVideoAtEveryOpening) {
    PlayLevel(3);
    const auto events = LevelEvents::Record();
    OpenByKey();
    // There is no way on until a chest has been opened.
    EXPECT_FALSE(CanTap("ContinueButton"));
    Tap("Right");
    WatchVideo("Left/RewardedButton");
    Wait(1);
    EXPECT_EQ(*events, (LevelEvents::Lines{"chest 20 to 20 chest_2", "chest 20 to 40 chest_1"}));
    EXPECT_FALSE(CanTap("RewardedButton"));
    Tap("ContinueButton");
    WaitForModal(CompletePopup);
    Wait(1);

    // A new opening starts over with a free chest, so Left, which took a video before, now opens
    // with a tap and brings the third prize.
    OpenByKey();
    Tap("Left");
    Wait(1);
    EXPECT_EQ(Balance(), 3 * Coins);
}

TEST_F(ChestsPopupTest, OneChestHoldsTheSkinWhichIsSelectedAtOnce) {
    PlayLevel(3);
    const GameEntity pizza = PutPizzaInAChest();
    OpenByKey();
    Tap("Left");
    // Either chest may hold the skin, so both are opened; a balance of one prize shows that the
    // other held coins.
    WatchVideo("Right/RewardedButton");
    Wait(1);
    EXPECT_EQ(Balance(), Coins);
    EXPECT_TRUE(pizza.isSkinUnlocked() && pizza.isSkinSeen());
    EXPECT_EQ(game().GetEntityWithSkinSelected(Plyfold::SkinType::Ingredients).skinSelected().Id, "Pizza");
}

TEST_F(ChestsPopupTest, ChestsAreReadyAtTheirIntervalWhileThereIsAPrize) {
    Set("Plyfold SkinConfig:ChestLevelStart", 1);
    Set("Plyfold SkinConfig:ChestLevelInterval", 2);
    Set("Plyfold SkinConfig:ChestWithoutSkinsEnabled", false);
    PlayLevel(1);
    // Reads the flag on the next level's board, after the win and its popup are done with.
    const auto winIsReady = [this] {
        WinLevel();
        Tap("ContinueButton");
        WaitForBoard();
        return game().isChestReady();
    };
    GameEntity pizza = PutPizzaInAChest();
    // With start 1 and interval 2, the win of level 1 is due and that of level 2 is not.
    EXPECT_TRUE(winIsReady());
    EXPECT_FALSE(winIsReady());
    // Level 3 would be due again, but the pizza was the one prize left and chests without skins
    // are turned off.
    pizza.isSkinUnlocked(true);
    EXPECT_FALSE(winIsReady());
}

} // namespace
