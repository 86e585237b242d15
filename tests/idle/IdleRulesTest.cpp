/*
 * Checks the rules of the idle game, such as prices, income, waits, unlocking and saving, through
 * entities and stored settings rather than screens. A test seeds a save, boots the small world,
 * triggers a purchase or a collection, and runs a few frames so that the systems can answer. It
 * then compares coins, levels, saved keys and the lines noted by a recording tracker. That tracker
 * is put in after the boot, so what was reported during it is not seen.
 */
#include "app/tracking/TrackingService.h"
#include "harness/IdleTest.h"
#include "idle/income/IdleIncome.h"
#include "idle/structures/IdleEconomy.h"
#include "idle/structures/IdlePurchases.h"
#include "platform/core/Time.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/AnalyticsClient.h"
#include "platform/vendors/NotificationClient.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the idle game's reports as short lines.
struct IdleReports final : ITracker {
    // Gives "idle_upgrade 0_1_0 -20 = 0": trigger, details, amount, and the balance afterwards.
    // Empty details leave two spaces in a row, as in "idle_all  +300 = 300".
    void TrackCurrencySpend(Text trigger, int amount, int balance, Text details, Text) override {
        lines.push_back(fmt::format("{} {} -{} = {}", trigger, details, amount, balance));
    }
    void TrackCurrencyReceived(Text trigger, int amount, int balance, Text details, Text) override {
        lines.push_back(fmt::format("{} {} +{} = {}", trigger, details, amount, balance));
    }
    void TrackIdleUpgradeBuilding(int island, int area, int index, int level) override {
        lines.push_back(fmt::format("building {}{}{} to {}", island, area, index, level));
    }
    void TrackIdleUpgradeDecoration(int island, int area, int index, int level) override {
        lines.push_back(fmt::format("decoration {}{}{} to {}", island, area, index, level));
    }
    void TrackIdleLevelUp(int level) override { lines.push_back(fmt::format("idle level {}", level)); }

    std::vector<std::string> lines;
};

class IdleRulesTest : public IdleTest {
protected:
    static constexpr int32_t Largest = std::numeric_limits<int32_t>::max();

    void BootWith(const std::map<std::string, SavedValue>& save) {
        UseSmallWorld();
        // The save must be in place before the boot, which reads it. The three frames then let the
        // systems settle before the tracker listens.
        SeedSave(save);
        Boot();
        RunFrames(3);
        TrackingService::Trackers trackers;
        trackers.push_back(std::make_unique<IdleReports>());
        TrackingService::MakeInstance(contexts(), std::move(trackers)).SetGdprConsent(true);
    }

    /// Those since the last call.
    static std::vector<std::string> Reports() {
        // Empties the list as it hands it over. A call whose result is ignored therefore drops the
        // lines noted so far.
        return std::exchange(TrackingService::Instance().GetTracker<IdleReports>().lines, {});
    }

    void Buy(GameEntity building) {
        IdlePurchases::BuyBuilding(game(), building);
        RunFrames(3);
    }

    static int IncomeOf(int island, int area) { return Area(island, area).idleAreaCurrencyGain().Value; }
    // Level first, then experience: (2, 15) is level 2 with 15 points.
    static std::pair<int, int> Standing() { return {game().idleLevel().Value, game().idleExperience().Value}; }
};

TEST(IdleEconomyTest, TheBonusRoundsHalvesToEvenAndSaturates) {
    // Each bonus level adds 5 percent. 10 with 1 level is 10.5 and goes down to 10, with 3 it is
    // 11.5 and goes up to 12, and with 5 it is 12.5 and goes down to 12. The last case would pass
    // the largest int and stays there.
    const std::tuple<int, int, int> cases[] = {
        {10, 1, 10}, {10, 3, 12}, {10, 5, 12}, {100, 1, 105}, {INT32_MAX, 9, INT32_MAX}};
    for (const auto& [income, bonusLevels, expected] : cases)
        EXPECT_EQ(IdleEconomy::AreaIncome(income, bonusLevels), expected) << income << " with " << bonusLevels;
}

TEST_F(IdleRulesTest, ABuildingGrowsToItsTopLevelAndThenOpensTheNextArea) {
    // The four levels cost 2 + 5 + 8 + 10 = 25 coins, which leaves exactly the 20 that the next
    // area's building costs.
    BootWith({{"Game.Currency", 45}});
    std::vector<int> prices, incomes;
    for (int level = 1; level <= 4; ++level) {
        // Tried before each level of the first building, the last time at level 3 of 4, and
        // refused each time because the area before it is not finished.
        Buy(Building(0, 1));
        ASSERT_EQ(LevelOf(Building(0, 1)), 0) << "bought out of turn";
        prices.push_back(Building(0, 0).idleCurrencyCosts().Value);
        Buy(Building(0, 0));
        incomes.push_back(IncomeOf(0, 0));
    }
    EXPECT_THAT(prices, ElementsAre(2, 5, 8, 10));
    EXPECT_THAT(incomes, ElementsAre(2, 5, 8, 10));
    EXPECT_EQ(Standing(), std::pair(2, 15));
    EXPECT_EQ(AnalyticsClient::Instance().userProperties().at("idle_xp"), "15");

    Reports();
    // Sets the request on the entity itself, past BuyBuilding, so the system behind it has to
    // refuse on its own.
    Building(0, 0).doIdleBuyStructureUpgrade(true);
    RunFrames();
    EXPECT_THAT(Reports(), IsEmpty()) << "bought past the top";

    EXPECT_TRUE(Building(0, 1).isIdleStructureAffordable());
    Buy(Building(0, 1));
    EXPECT_THAT(Reports(), ElementsAre("idle_upgrade 0_1_0 -20 = 0", "building 010 to 1"));
    EXPECT_FALSE(Building(0, 1).isIdleStructureAffordable());
}

TEST_F(IdleRulesTest, TwoPurchasesInOneFrameCannotOverdraw) {
    BootWith({{"Game.Currency", 3}});
    // No frame runs between the two buys, so the second is asked for before the first has been
    // worked off. Of 3 coins the first takes 2, and the 1 left is too little for the other.
    IdlePurchases::BuyBuilding(game(), Building(0, 0, 0));
    Buy(Building(0, 0, 1));
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(LevelOf(Building(0, 0, 0)), 1);
    EXPECT_EQ(LevelOf(Building(0, 0, 1)), 0);
}

TEST_F(IdleRulesTest, OneVideoBuysOneLevelAndRaisesTheIncomeOfOtherIslands) {
    BootWith({{"Game.Idle.Building.0-1-0.Level", 1}});
    Decoration(1, 0).ReplaceIdleStructureAdsWatched(1);
    RunFrames(5);
    // One level of the decoration gives enough experience for two idle levels, and each of them is
    // reported.
    EXPECT_THAT(Reports(), ElementsAre("decoration 100 to 1", "idle level 1", "idle level 2"));
    // A base of 100 with one bonus level is 105, although the decoration stands on the other
    // island.
    EXPECT_EQ(IncomeOf(0, 1), 105);
    EXPECT_EQ(Settings::GetInt("Game.Idle.Decoration.1-0-0.Level"), 1);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Settings::GetInt("Game.Idle.Decoration.0-0.AdsWatched", -1), 0);
}

TEST_F(IdleRulesTest, AnIslandUnlocksOnReachingItsLevelAndStaysSo) {
    BootWith({{"Game.Idle.Building.0-1-0.Level", 2}});
    const auto complete = [&](int levels) {
        game().ReplaceCompletedLevels(levels);
        RunFrames(3);
        return Building(1, 0).isIdleStructureUpgradable();
    };
    EXPECT_TRUE(Building(1, 0).isIdleStructureUnlockable());
    // Eight completed levels are too few and nine are enough. Falling back to 0 afterwards does
    // not lock the island again.
    EXPECT_FALSE(complete(8));
    EXPECT_TRUE(complete(9));
    EXPECT_TRUE(complete(0));
    // Adding one to this count would overflow. Even here the island after it must stay locked.
    complete(Largest);
    EXPECT_EQ(Settings::GetInt("Game.Idle.Island.1.Unlocked"), 1);
    EXPECT_FALSE(game().GetEntityWithIdleIsland(2).isIdleIslandUnlocked());
}

TEST_F(IdleRulesTest, TheFirstWaitIsShortAndIncomeDoesNotPileUp) {
    BootWith({{"Game.Currency", 2}});
    // The clock jumps before anything has been bought, so this time must not count towards the
    // first wait, which is about 5 seconds.
    Send("clock 1000");
    Buy(Building(0, 0));
    Wait(4.8);
    EXPECT_FALSE(Area(0, 0).isIdleAreaReadyToCollect());
    Wait(0.3);
    EXPECT_TRUE(Area(0, 0).isIdleAreaReadyToCollect());
    EXPECT_FALSE(Area(0, 1).isIdleAreaReadyToCollect()) << "it earns nothing";

    // The time gone by is many times the wait, yet the area pays its 2 coins once. The wait that
    // starts with this collection is 120 seconds, so 119 are too few and 121 are enough.
    Send("clock 100000");
    Reports();
    Area(0, 0).doIdleAreaCollect(true);
    Wait(119);
    EXPECT_THAT(Reports(), ElementsAre("idle 0_0 +2 = 2"));
    EXPECT_EQ(Coins(), 2);
    EXPECT_EQ(Settings::GetInt("Game.TotalIdleCollect"), 2);
    EXPECT_FALSE(Area(0, 0).isIdleAreaReadyToCollect());
    Wait(2);
    EXPECT_TRUE(Area(0, 0).isIdleAreaReadyToCollect());
}

TEST_F(IdleRulesTest, CollectingAllMultipliesTheReadyAreasAndSaturates) {
    BootWith({{"Game.Idle.Building.0-0-0.Level", 4}, {"Game.Idle.Building.0-1-0.Level", 1}});
    // After 31 seconds the second area is ready and the first is not. Its 100 times 3 gives 300;
    // with the first area's 10 it would have been 330.
    Wait(31);
    IdleIncome::CollectAll(contexts(), {});
    RunFrames(2);
    EXPECT_THAT(Reports(), ElementsAre("idle_all  +300 = 300"));
    EXPECT_TRUE(IdleIncome::ReadyAreas(game()).empty());

    // Written straight into the component, so that the sum, its multiple and the new balance would
    // each pass the largest int. Both the coins and the saved total must stop there.
    Area(0, 0).ReplaceIdleAreaCurrencyGain(Largest);
    Send("clock 200");
    RunFrames();
    IdleIncome::CollectAll(contexts(), {});
    RunFrames(2);
    EXPECT_EQ(Coins(), Largest);
    EXPECT_EQ(Settings::GetInt("Game.TotalIdleCollect"), Largest);
}

TEST_F(IdleRulesTest, OneNotificationAnnouncesTheNextWaitOfAMinuteOrMore) {
    const auto& scheduled = [] { return NotificationClient::Instance().scheduled(); };
    BootWith({{"Game.Idle.Building.0-0-0.Level", 1}});
    EXPECT_THAT(scheduled(), IsEmpty()) << "the second area's wait ends in 30 seconds";

    // After 130 seconds the first area can be collected, and its next wait of 120 seconds is long
    // enough to announce. The delivery time is local, so the offset from UTC is added.
    Send("clock 130");
    Area(0, 0).doIdleAreaCollect(true);
    RunFrames();
    ASSERT_EQ(scheduled().size(), 1);
    EXPECT_EQ(scheduled()[0].Id, 150);
    EXPECT_EQ(scheduled()[0].DeliveryTime, (Time::Instance().utcNow + Time::Instance().utcOffset).AddSeconds(120));

    // The second area's wait of 30 seconds now ends first and is under a minute, so the
    // announcement is taken back.
    Area(0, 1).doIdleAreaCollect(true);
    RunFrames();
    EXPECT_THAT(scheduled(), IsEmpty());
}

TEST_F(IdleRulesTest, OlderKeysMoveOverForTheFirstIslandOnly) {
    BootWith({{"Game.Idle.Building.0-0.Level", 2},
              {"Game.Idle.Building.0-0-0.Level", 1},
              {"Game.Idle.Upgrade.0-0.Level", 1}});
    // The value under the older key replaces the 1 that stood under the newer one, and the older
    // key goes away.
    EXPECT_EQ(Settings::GetInt("Game.Idle.Building.0-0-0.Level"), 2);
    EXPECT_FALSE(Settings::HasKey("Game.Idle.Building.0-0.Level"));
    EXPECT_EQ(LevelOf(Upgrade(0, 0)), 1);
    EXPECT_EQ(LevelOf(Building(1, 0)), 0);
    EXPECT_EQ(Standing(), std::pair(2, 20));
}

TEST_F(IdleRulesTest, ADamagedSaveIsHeldToWhatCanBePlayedAndSaysSo) {
    BootWith({{"Game.Idle.Building.0-0-0.Level", Largest},
              {"Game.Idle.Building.0-0-1.Level", -3},
              {"Game.Idle.Building.0-1-0.Level", 1},
              {"Game.Idle.Area.0.LastCollected", "9223372036854775807"},
              {"Game.Idle.Area.1.LastCollected", "yesterday"},
              {"Game.Idle.Decoration.0-0.AdsWatched", -2}});
    EXPECT_EQ(LevelOf(Building(0, 0, 0)), 4);
    EXPECT_EQ(LevelOf(Building(0, 0, 1)), 0);
    EXPECT_EQ(Standing(), std::pair(2, 30));
    // Both unreadable times count as 0, so both waits are long over: 10 from the building held to
    // level 4, plus 100 from the second area.
    EXPECT_EQ(IdleIncome::ReadyTotal(game()), 110);
    std::vector<std::string> changes;
    // The log holds other lines too. The match below ignores order but allows no further
    // correction, so a valid value such as the level 1 above must go unmentioned.
    std::ranges::copy_if(logLines, std::back_inserter(changes),
                         [](const std::string& line) { return line.starts_with("The saved "); });
    EXPECT_THAT(changes, testing::UnorderedElementsAreArray({
                             "The saved Game.Idle.Building.0-0-0.Level is 2147483647, which counts as 4.",
                             "The saved Game.Idle.Building.0-0-1.Level is -3, which counts as 0.",
                             R"(The saved Game.Idle.Area.0.LastCollected is "9223372036854775807", which counts as 0.)",
                             R"(The saved Game.Idle.Area.1.LastCollected is "yesterday", which counts as 0.)",
                             "The saved Game.Idle.Decoration.0-0.AdsWatched is -2, which counts as 0.",
                         }));

    // The first video counts in full.
    IdlePurchases::WatchVideoForDecoration(Decoration(0, 0));
    WatchVideo();
    EXPECT_EQ(LevelOf(Decoration(0, 0)), 1);
}

} // namespace
