/*
 * Sets up levels whose rewards are known beforehand, and plays them to the popup that follows a
 * win. The constructor only adds overrides, which take effect at the next start, so a test can
 * still add its own before that.
 */
#include "harness/RewardTest.h"

#include "game/skin/IngredientService.h"

RewardTest::RewardTest() {
    constexpr int Never = 10'000;
    UseLayout("oBB");
    Set("Plyfold Config:TutorialLevels", 0);
    Set("Plyfold Config:IngredientUnlockLevels", "[1000]");
    for (const char* start : {"KeySpawnStart", "ChallengeStart", "StartStackLevel"})
        Set(fmt::format("Plyfold Config:{}", start), Never);
    Set("Plyfold LevelConfig:RatePopupLevelStart", Never);
    Set("Plyfold CurrencyConfig:CurrencyFromLevelCompleteMin", Coins);
    Set("Plyfold CurrencyConfig:CurrencyFromLevelCompleteMax", Coins);
    // A whole-number division, 60 / 20 = 3, so `Multiplied` must stay a multiple of `Coins`.
    Set("Plyfold CurrencyConfig:CurrencyMultiplier", Multiplied / Coins);
    Set("Plyfold CurrencyConfig:CurrencyMultiplierLevelStart", 3);
    Set("Plyfold CurrencyConfig:CurrencyMultiplierLevelInterval", 5);
}

void RewardTest::Win(int number, std::string_view popup) {
    PlayLevel(number);
    WinLevel();
    WaitForModal(popup);
}

void RewardTest::WatchVideo(std::string_view button) {
    constexpr double VideoSeconds = 4;
    Tap(button);
    // The wait comes before the close so that the video has run long enough to pay.
    Wait(VideoSeconds);
    Tap("Close");
    WaitUntil([] { return !app().isShowingAd(); }, "the video's end");
}

void RewardTest::LeaveLocked(int32_t count) {
    using Plyfold::IngredientService;
    // With 5 locked and a count of 2, ingredients are unlocked until the difference is 2; if no
    // more than `count` are locked, nothing happens.
    while (IngredientService::GetMaxIngredientId() - IngredientService::GetMaxUnlockedIngredientId() > count)
        IngredientService::UnlockIngredient();
}
