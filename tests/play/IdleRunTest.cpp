// The shipped islands, played as a player would.
#include "game/eat/TapHand.h"
#include "game/level/LevelService.h"
#include "harness/BoardTest.h"
#include "harness/IdleTest.h"
#include "idle/income/IdleIncome.h"
#include "idle/opening/IdleWorldLoader.h"
#include "idle/structures/IdlePurchases.h"
#include "model/config/ICurrencyConfig.h"
#include "model/config/IIdleConfig.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scenes.h"

namespace {

class IdleRunTest : public IdleTest {
protected:
    // The last test holds this against the configuration, so a change of the first offered level
    // shows up there.
    static constexpr int FirstOfferedLevel = 20;
    /// The camera's flight to a structure, its growth, and the panel's return.
    static constexpr double GrowthSeconds = 3.5;

    // Adds to what a test has seeded before: a building seeded at level 1 is still there after
    // this call. Such seeds must come first, because the game boots here.
    void BootWithCoins(int coins) {
        SeedSave({{"Plyfold.CompletedLevels", FirstOfferedLevel},
                  {"Plyfold.HighestLevel", FirstOfferedLevel},
                  {"Game.Currency", coins}});
        BootIntoLevel();
    }

    void Enter() {
        Tap("IdleWorldOpenButton");
        Wait(SettleSeconds);
    }

    void Leave() {
        Tap("IdleWorldCloseButton");
        Wait(SettleSeconds);
    }

    void BuyFirstCard() {
        Tap("IdleBuildingUi/buyButton");
        Wait(GrowthSeconds);
    }

    /// By a short drag of the world.
    void Deselect() {
        Send("drag 250 300 280 300");
        Wait(1.5);
        // A failed assertion leaves this method but not the test that called it, which goes on.
        ASSERT_FALSE(game().hasIdleAreaSelected());
    }

    static float CameraX() { return game().idleWorldCamera().Value->transform().position().x; }

    /// The cheapest building of the first island that the player may buy; none when the island is finished.
    static GameEntity NextPurchase() {
        // Stays empty when no building qualifies, and an empty entity counts as false, so callers
        // can use the result as a loop's condition. Of two equal prices the first found wins.
        GameEntity cheapest;
        for (GameEntity building : game().GetGroup(GameMatcher::IdleBuilding))
            if (building.idleBuilding().IslandIndex == 0 && building.isIdleStructureUpgradable() &&
                building.isIdleStructureUnlockable() &&
                (!cheapest || building.idleCurrencyCosts().Value < cheapest.idleCurrencyCosts().Value))
                cheapest = building;
        return cheapest;
    }
};

TEST_F(IdleRunTest, FromTheFirstBuildingToTheSecondIsland) {
    BootWithCoins(500);
    // Kept until the world has closed again, to show that the visit left the puzzle alone.
    const DriverAnswer board = Send("board")["stacks"];
    Enter();
    Shot("idle-bare");
    const float startX = CameraX();
    Send("drag 400 300 200 300");
    Wait(2);
    // Dragging the world to the left moves the camera to the right.
    EXPECT_GT(CameraX(), startX + 1);

    Tap("IdleWorldBuyButton");
    BuyFirstCard();
    BuyFirstCard();
    // The two purchases cost 100 together. They do not raise the idle level; the decoration below
    // does, and it is paid for with a video, so the coins stay at 400.
    EXPECT_EQ(Coins(), 400);
    EXPECT_TRUE(ShowsText("Level 2/5"));
    EXPECT_EQ(game().idleLevel().Value, 0);
    Shot("idle-panel");

    Tap("IdleDecorationUi/buyButton");
    WatchVideo();
    Wait(GrowthSeconds);
    EXPECT_EQ(LevelOf(Decoration(0, 0)), 1);
    EXPECT_EQ(game().idleLevel().Value, 1);

    Deselect();
    Tap("Area1/Bubble");
    Wait(1);
    // The first income is ready without moving the clock and pays 10. The second tap comes too
    // early and pays nothing.
    EXPECT_EQ(Coins(), 410);
    Tap("Area1/Bubble");
    Wait(1);
    EXPECT_EQ(Coins(), 410) << "collected again before the wait was over";
    // Moves the clock past the wait instead of playing it out.
    Send("clock 181");
    Wait(1);
    Tap("Area1/Bubble");
    Wait(1);
    EXPECT_EQ(Coins(), 420) << "not collected after the full wait";
    Send("clock 181");
    Tap("CollectAllButton");
    WatchVideo();
    // Collecting after a video adds 30, where a tap on the bubble adds 10.
    EXPECT_EQ(Coins(), 450);

    Leave();
    EXPECT_EQ(Send("board")["stacks"], board) << "the puzzle is as it was left";
    // The service counts levels from 0 and the screen from 1: it says 26 while the text reads
    // "Level 27". One below the required number is therefore the level shown with that number.
    LevelService::StartLevel(config().idle().IdleIslands()[1].UnlockAmountRequired - 1);
    Enter();
    WaitUntil([] { return game().GetEntityWithIdleIsland(1).isIdleIslandUnlockSeen(); }, "the second island");
    Wait(SettleSeconds);

    // What follows must come from the save, including that the island's unlocking was already
    // seen.
    Restart();
    WaitUntil([] { return game().hasIdleLevel(); });
    EXPECT_EQ(LevelOf(Building(0, 0)), 2);
    EXPECT_EQ(LevelOf(Decoration(0, 0)), 1);
    EXPECT_TRUE(game().GetEntityWithIdleIsland(1).isIdleIslandUnlocked());
    EXPECT_TRUE(game().GetEntityWithIdleIsland(1).isIdleIslandUnlockSeen());
    EXPECT_EQ(game().idleLevel().Value, 1);
    EXPECT_EQ(game().idleExperience().Value, 15);
}

TEST_F(IdleRunTest, AClockThatJumpsAYearEitherWayDoesNoHarm) {
    constexpr int Year = 365 * 24 * 3600;
    SeedSave({{"Game.Idle.Building.0-0-0.Level", 1}});
    BootWithCoins(0);
    Enter();
    // The second jump goes back over the first and ends a year before the start. The bubble pays
    // its 5 once; after the jump back the wait is not over, so the sum stays at 5.
    for (const int jump : {Year, -2 * Year}) {
        Send("clock {}", jump);
        Wait(2);
        Tap("Area1/Bubble");
        Wait(2);
        EXPECT_EQ(Coins(), 5);
    }
    Restart();
    Wait(2);
    EXPECT_FALSE(Area(0, 0).isIdleAreaReadyToCollect());
}

// The price and the level are saved in the pass after the purchase; the quit's own pass must still find both.
TEST_F(IdleRunTest, ABuildingBoughtInTheLastFrameBeforeAQuitIsKeptWithItsPrice) {
    SeedSave({{"Game.Idle.Building.0-0-0.Level", 1}});
    BootWithCoins(500);
    Enter();
    Tap("IdleWorldBuyButton");
    Wait(SettleSeconds);
    // Read before the tap, while the building still offers level 2.
    const int price = Building(0, 0).idleCurrencyCosts().Value;
    // No wait may come between this tap and the restart: it would give the ordinary pass time to
    // save, and the quit's own pass would go untested.
    Tap("IdleBuildingUi/buyButton");
    ASSERT_EQ(Coins(), 500 - price);
    Restart();
    WaitUntil([] { return game().hasIdleLevel(); });
    EXPECT_EQ(LevelOf(Building(0, 0)), 2);
    EXPECT_EQ(Coins(), 500 - price);
}

TEST_F(IdleRunTest, TheTwentiethVisitLeavesNoMoreThanTheFirst) {
    BootWithCoins(0);
    // With no coins the tap on the buy button changes nothing, so the visits are alike and their
    // counts can be compared.
    const auto visit = [&] {
        Enter();
        Tap("IdleWorldBuyButton");
        Tap("IdleBuildingUi/buyButton");
        Leave();
        return Send("stats");
    };
    const DriverAnswer first = visit();
    DriverAnswer last;
    for (int count = 2; count <= 20; ++count)
        last = visit();
    for (const char* kind : {"entities", "objects", "tweens"})
        EXPECT_LE(last[kind], first[kind]) << kind;
    // A listener left behind by each visit would make this list grow to about twenty.
    EXPECT_LE(Building(0, 0).idleStructureLevelListener().value.size(), 2) << "the building's view and its card";
}

TEST_F(IdleRunTest, ATallScreenSeesTheWorldAsWideAsAUsualOne) {
    std::vector<float> across; // of a point ahead of the camera and to its right, as a part of the width
    for (const auto& [width, height] : {std::pair(540, 960), {1080, 2400}}) {
        // The size is set before the boot, and the quit below ends the game so that the next round
        // starts with its own.
        std::tie(options.width, options.height) = std::pair(width, height);
        BootWithCoins(0);
        Enter();
        const Camera& camera = *game().idleWorldCamera().Value;
        // The point is 10 to the right and 60 ahead as the camera sees it. The screens are 540 /
        // 960 = 0.5625 and 1080 / 2400 = 0.45 wide for their height. With a fixed vertical angle
        // the point would lie 0.5625 / 0.45 = 1.25 times as far from the middle on the tall one.
        const Vector3 point = camera.transform().position() + camera.transform().rotation() * Vector3(10, 0, 60);
        across.push_back(camera.WorldToScreenPoint(point).x / static_cast<float>(width));
        Quit();
    }
    EXPECT_NEAR(across[1], across[0], 0.01f);
}

class IdleAfterWinTest : public BoardTest {
protected:
    /// The level's input layer lies over its whole screen, as the world does: the catcher of its taps, and the hands
    /// and hints on it. It makes way while the world is open, and is back when the world has closed.
    void ExpectTheWorldToTakeTheTapsFrom(std::string_view layer) {
        constexpr double LongerThanTheHandWaits = 4;
        Tap("Island");
        WaitUntil([] { return game().isIdleWorld(); }, "the world");
        // Long enough for an idle level to bring up its hand, which must not happen under the open
        // world.
        Wait(LongerThanTheHandWaits);
        EXPECT_TRUE(CanTap("Area1"));
        EXPECT_TRUE(Scenes::FindAll<TapHand>().empty()) << "a hand of the level shows over the world";

        Tap("IdleWorldCloseButton");
        // The world is closed once these properties are gone; until then the level's layer need
        // not be back.
        WaitUntil([] { return !game().hasIdleRevertProperties(); }, "the world to close");
        EXPECT_TRUE(CanTap(layer));
    }
};

TEST_F(IdleAfterWinTest, TheLevelEndButtonLeadsThereAndTheNextLevelFollows) {
    SeedSave({{"Game.Currency", 100}});
    PlayLevel(26);
    WinLevel();
    Tap("IdleWorldButton");
    Tap("IdleWorldCloseButton");
    WaitForText("Level 27");
    WaitForBoard();
    EXPECT_THAT(Modals(), testing::IsEmpty());
    EXPECT_GE(game().currency().Value, 120) << "the level's coins were paid";
}

// After the first bite the island button is free again, and the world lies over the half-eaten dish. Its drags
// must not eat on, or the level-complete popup comes up over the world.
TEST_F(IdleAfterWinTest, TheDishWaitsWhileTheWorldIsOpen) {
    SeedSave({{"Game.Currency", 100}});
    PlayLevel(26);
    FinishDish();
    // The first of three bites. The drags below must not count as bites, so the two after the
    // world has closed are still needed to finish the dish.
    Tap("PlayerInputView");
    Tap("Island");
    WaitUntil([] { return game().isIdleWorld(); }, "the world");
    for (int drag = 0; drag < 3; ++drag) {
        Send("drag 270 682 150 682");
        Wait(1);
    }
    EXPECT_FALSE(game().isLevelComplete());
    EXPECT_THAT(Modals(), testing::Not(testing::Contains("Plyfold LevelCompletePopup")));

    Tap("IdleWorldCloseButton");
    WaitUntil([] { return !game().hasIdleRevertProperties(); }, "the world to close");
    Wait(SettleSeconds);
    for (int bite = 0; bite < 2; ++bite) {
        Wait(1);
        Tap("PlayerInputView");
    }
    WaitForModal("Plyfold LevelCompletePopup");
    // The popup is listed as open before its button can be tapped.
    WaitUntil([this] { return CanTap("ContinueButton"); });
    Tap("ContinueButton");
    WaitForText("Level 27");
    WaitForBoard();
    EXPECT_FALSE(SceneManager::GetSceneByName(IdleWorldLoader::SceneName));
    EXPECT_FALSE(gameState().isPause());
    EXPECT_EQ(LevelService::CurrentLevel(), 26) << "one level follows the win, not two";
}

TEST_F(IdleAfterWinTest, AHalfEatenDishMakesWayForTheWorld) {
    PlayLevel(26);
    FinishDish();
    Tap("PlayerInputView");
    ExpectTheWorldToTakeTheTapsFrom("PlayerInputView");
}

TEST_F(IdleAfterWinTest, ATowerInTheMakingMakesWayForTheWorld) {
    // Has to be set before the boot. The saved 25 further down is level 26 counted from 0.
    options.overrides.push_back("Plyfold Config:StartStackLevel=26");
    // Level 26 won, and its tower to come.
    SeedSave({{"Plyfold_stack_tutorial", 1}, {"Plyfold.Level.Won", 25}});
    SeedLevel(26);
    Boot();
    Tap("PlayButton");
    WaitUntil([this] { return CanTap("StackPlayerInputView"); }, "a block to drop");
    ExpectTheWorldToTakeTheTapsFrom("StackPlayerInputView");
}

// A player who watches no video, spends every coin here, and plays ten levels twice a day.
TEST_F(IdleRunTest, TheFirstIslandLastsForDozensOfLevels) {
    BootWithCoins(0);
    const int pay = config().currency().CurrencyFromLevelCompleteMin();
    EXPECT_EQ(config().idle().MinLevelForIdleWorld(), FirstOfferedLevel);
    EXPECT_LE(NextPurchase().idleCurrencyCosts().Value, 2 * pay) << "two levels pay for the first building";

    int levels = 0;
    // The limit ends the loop if the island can never be finished; 200 then fails the check below.
    for (; NextPurchase() && levels < 200; ++levels) {
        // Levels 0, 10, 20 and so on begin a sitting, twelve hours after the last; the others
        // follow after 45 seconds. Twenty levels thus make a day.
        Send("clock {}", levels % 10 == 0 ? 12 * 3600 : 45);
        game().ReplaceCurrency(Coins() + pay);
        // The game gets frames after each change, so that its systems have taken in the coins and
        // the new level before the next purchase is chosen.
        RunFrames();
        IdleIncome::Collect(contexts(), IdleIncome::ReadyAreas(game()).GetEntities());
        RunFrames();
        // The cheapest building is looked up anew each time, since a purchase changes what is on
        // offer. If it is too dear, the player saves up for it.
        while (NextPurchase() && IdlePurchases::CanPayFor(game(), NextPurchase())) {
            IdlePurchases::BuyBuilding(game(), NextPurchase());
            RunFrames(2);
        }
    }
    RecordProperty("levels", levels);
    // At twenty levels a day, 36 is just under two days and 120 is six.
    EXPECT_THAT(levels, testing::AllOf(testing::Ge(36), testing::Le(120)));
}

} // namespace
