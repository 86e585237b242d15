/*
 * Plays up to the chest popup with a fixed random draw, opens chests by their number, and checks
 * keys, unlocked ingredients and coins. The same figures are read again after quits, kills and new
 * boots, since keys and rewards must survive each of these exactly once. Low draws favour the
 * ingredient and high ones favour coins, which lets a test pick the outcome.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "app/random/RandomService.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "harness/RewardTest.h"

#include <filesystem>

namespace {

/// Every draw comes out the same.
struct FixedDraw final : RandomService {
    explicit FixedDraw(float value) : RandomService(0), value(value) {}
    using RandomService::Float;
    float Float() override { return value; }
    float value;
};

class KeyChestTest : public RewardTest {
protected:
    static constexpr const char* ChestPopup = "ChestUnlockPopup";

    // Seeds all three keys, so that winning level 3 leads to the chests. The draw is replaced only
    // once the popup is open, which leaves the play before it untouched.
    void ReachChests(float draw) {
        SeedSave({{"Game.Keys", 3}});
        Win(3, ChestPopup);
        RandomService::Game(std::make_unique<FixedDraw>(draw));
    }

    void OpenChests(int first, int last) {
        for (int chest = first; chest <= last; ++chest)
            Tap(fmt::format("Chest{}", chest));
    }

    static int32_t Keys() { return game().keys().Value; }
    static int32_t Earned() { return Plyfold::IngredientService::GetUnlockCount(); }
};

TEST_F(KeyChestTest, KeysComeAtTheirIntervalAreKeptAndTheThirdOpensTheChests) {
    Set("Plyfold Config:KeySpawnStart", 1);
    Set("Plyfold Config:KeySpawnInterval", 2);
    PlayLevel(1);
    // Keys come with the wins of levels 2 and 4, so the counts after levels 1 to 5 are 0, 1, 1, 2,
    // 2; level 6 brings the third.
    for (const int32_t keys : {0, 1, 1, 2, 2}) {
        WinLevel();
        Tap("ContinueButton");
        WaitForBoard();
        EXPECT_EQ(Keys(), keys);
    }
    Quit();
    // The game has been quit with two keys, so a count of 3 here shows that those two were stored.
    Win(6, ChestPopup);
    EXPECT_EQ(Keys(), 3);
}

TEST_F(KeyChestTest, AStoredCountIsClampedAndSaysSo) {
    for (const auto& [stored, keys] : {std::pair{7, 3}, {-2, 0}}) {
        SeedSave({{"Game.Keys", stored}});
        Boot();
        EXPECT_EQ(Keys(), keys);
        EXPECT_EQ(game().isChestUnlockable(), keys == 3);
        EXPECT_THAT(logLines,
                    testing::Contains(fmt::format("The saved Game.Keys is {}, which counts as {}.", stored, keys)));
        Quit();
    }
}

TEST_F(KeyChestTest, ThreeKeysOpenThreeChestsOfWhichOneAtMostHoldsTheIngredient) {
    ReachChests(0.2f);
    OpenChests(1, 1);
    EXPECT_FALSE(CanTap("Chest1"));
    EXPECT_EQ(Earned(), 0);
    // The fourth tap finds no key left and opens nothing: three chests gave one ingredient and two
    // lots of coins.
    OpenChests(2, 4);
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(Earned(), 1);
    EXPECT_EQ(Balance(), 2 * Coins);
    EXPECT_FALSE(CanTap("continueButton"));

    Tap("continueButton");
    WaitForModal(CompletePopup);
    EXPECT_FALSE(game().isChestUnlockable());
    Tap("ContinueButton");
    WaitForBoard();
    // Two lots from the chests and one for the level itself, paid on the way to the next board.
    EXPECT_EQ(Balance(), 3 * Coins);
}

// What the chests or the keys' video paid is saved with the win whose keys opened them, and the level's own coins are
// owed beside it, so that a kill leaves no level to be won again for another key, and no level unpaid. A quit pays
// them as it goes, and leaves nothing owed.
TEST_F(KeyChestTest, AKillOrAQuitAfterAChestOrTheKeysVideoLeavesThemWithTheWinAndItsCoins) {
    const struct {
        int chests;
        bool video, kill;
        // Keys left at the end: 3 - 1 = 2 after one chest, or a full 3 again once the video has
        // refilled them.
        int32_t keys;
    } cases[] = {{1, false, true, 2}, {3, true, true, 3}, {1, false, false, 2}};
    for (const auto& [chests, video, kill, keys] : cases) {
        SCOPED_TRACE(fmt::format("{} chests, {}", chests, kill ? "killed" : "quit"));
        ReachChests(0.9f);
        OpenChests(1, chests);
        if (video)
            WatchVideo("rewardButton");
        kill ? Kill() : Quit();
        Boot();
        EXPECT_EQ(LevelService::CompletedLevels(), 3);
        // One lot for each chest and one for the level: with three chests, 4 * Coins. A draw of
        // 0.9 keeps the ingredient out of these chests.
        EXPECT_EQ(Balance(), (chests + 1) * Coins);
        EXPECT_EQ(Keys(), keys);
        // A second kill and boot shows that the debt was cleared when it was paid; otherwise the
        // level's coins would arrive again.
        Kill();
        Boot();
        EXPECT_EQ(Balance(), (chests + 1) * Coins) << "paid once";
        Tap("PlayButton");
        WaitForBoard();
        EXPECT_EQ(Send("board")["level"], 4);
        Quit();
        // The next case seeds its own save, and must not find the progress of this one.
        std::filesystem::remove_all(options.data);
    }
}

TEST_F(KeyChestTest, VideosRefillTheKeysAndTheNinthChestHoldsTheIngredientWhateverTheDraw) {
    ReachChests(1);
    OpenChests(1, 3);
    WatchVideo("rewardButton");
    OpenChests(4, 6);
    WatchVideo("rewardButton");
    OpenChests(7, 8);
    EXPECT_EQ(Earned(), 0);
    OpenChests(9, 9);
    EXPECT_EQ(Earned(), 1);
    // Eight chests paid coins and the ninth gave the ingredient instead, even at the highest draw.
    EXPECT_EQ(Balance(), 8 * Coins);

    Wait(1);
    EXPECT_FALSE(CanTap("rewardButton"));
    Tap("endContinueButton");
    WaitForModal(CompletePopup);
}

TEST_F(KeyChestTest, WithNoIngredientLeftEveryChestPaysCoins) {
    SeedSave({{"Game.Keys", 3}});
    PlayLevel(3);
    // With nothing left to unlock, even a draw of 0, lower than the 0.2 that found an ingredient
    // above, has to end in coins.
    LeaveLocked(0);
    WinLevel();
    RandomService::Game(std::make_unique<FixedDraw>(0));
    OpenChests(1, 3);
    EXPECT_EQ(Balance(), 3 * Coins);
}

TEST_F(KeyChestTest, ThereIsAWayOnWithoutAnyKey) {
    PlayLevel(3);
    // Opened directly and without keys, the popup has no chest to wait for, so its continue button
    // must still come up.
    ViewGameContextExtension::CreateGamePopup(game(), ChestPopup);
    Tap("continueButton");
    WaitForModal(CompletePopup);
}

} // namespace
