// A new player's first fifteen levels, with the boards, prices and milestones that the game ships.
#include "game/skin/IngredientService.h"
#include "harness/RewardTest.h"

namespace {

using Plyfold::IngredientService;

class RewardsRunTest : public RewardTest {
protected:
    RewardsRunTest() {
        // Challenges and stacking levels have runs of their own.
        options.overrides = {"Plyfold Config:ChallengeStart=1000", "Plyfold Config:StartStackLevel=1000"};
    }

    /// The sum of the numbers on the visible labels of that name.
    int32_t Read(std::string_view label) {
        int32_t sum = 0;
        const DriverAnswer screen = Send("screen");
        for (const DriverAnswer& text : screen["texts"])
            if (text["path"].get<std::string>().ends_with(label))
                sum += std::stoi(text["text"].get<std::string>());
        return sum;
    }

    void ExpectPurse() {
        EXPECT_EQ(Balance(), coins);
        EXPECT_EQ(Read("Coins/Label") + Read("CurrencyUiView/Label"), coins) << "on the counter";
        EXPECT_EQ(IngredientService::GetUnlockCount(), ingredients);
    }

    void MeetIngredient(bool take) {
        WaitForModal("IngredientUnlockPopup");
        if (!take)
            return Tap("continueButton");
        WatchVideo("unlockButton");
        ++ingredients;
    }

    void OpenThreeChests() {
        WaitForModal("ChestUnlockPopup");
        for (const char* chest : {"Chest2", "Chest5", "Chest7"})
            Tap(chest);
        Wait(2);
        coins += Read("currencyLabel");
        // One of them may have held an ingredient.
        ASSERT_THAT(IngredientService::GetUnlockCount() - ingredients, testing::AnyOf(0, 1));
        ingredients = IngredientService::GetUnlockCount();
        Tap("continueButton");
    }

    void BuyAnIngredient() {
        coins -= IngredientService::GetUnlockPrice();
        ++ingredients;
        Tap("SkinButton");
        Tap("UnlockRandomMoneyButton");
        WaitForModal("UnlockWheelPopup");
        Wait(7);
        Send("tap 20 480");
        Tap("BackButton");
        Wait(1);
    }

    /// Gives the coins that closing the popup will pay.
    int32_t ReadTheResult() {
        WaitForModal(CompletePopup);
        WaitUntil([this] { return CanTap("ContinueButton"); });
        ExpectPurse();
        return Read("/bonusCurrency");
    }

    void GoOn(bool isAskedToRate) {
        Tap("ContinueButton");
        if (isAskedToRate)
            Tap("LaterButton");
        else if (app().isShowingAd())
            Tap("Close");
        WaitForBoard();
    }

    /// What the player should have, by what the screens have promised.
    int32_t coins = 0, ingredients = 0;
};

TEST_F(RewardsRunTest, FifteenLevelsPayWhatTheyShow) {
    constexpr int Bonus = 4, FirstMilestone = 5, Chests = 9, Purchase = 11, Rating = 14, Last = 15;
    Boot();
    Tap("PlayButton");
    WaitForBoard();

    for (int level = 1; level <= Last; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        WaitForText(fmt::format("Level {}", level));
        WinLevel();
        if (level == FirstMilestone || level == 8 || level == 12)
            MeetIngredient(/*take=*/level == FirstMilestone);
        if (level == Chests)
            OpenThreeChests();

        int32_t earned = ReadTheResult();
        EXPECT_TRUE(earned >= 20 && earned <= 30) << earned;
        if (level == Bonus) {
            earned *= 3;
            WatchVideo("bonusButton");
        }
        if (level == Purchase) {
            BuyAnIngredient();
            ExpectPurse();
        }
        GoOn(/*isAskedToRate=*/level == Rating);
        coins += earned;
        ExpectPurse();
    }

    Quit();
    Boot();
    Tap("PlayButton");
    WaitForText("Level 16");
    ExpectPurse();
    EXPECT_EQ(game().keys().Value, 2);
}

} // namespace
