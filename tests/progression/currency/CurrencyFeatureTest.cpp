/*
 * Boots the currency feature on a seeded save, changes the balance through the game context, and
 * reads the outcome back from the stored settings, the analytics user properties and a burst
 * listener. A further system placed after the feature can spend within the same pass, so the save
 * is checked against changes made on either side of the feature's own turn.
 */
#include "progression/currency/CurrencyFeature.h"

#include "harness/AppTest.h"
#include "launch/GameInitializers.h"
#include "model/System.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/AnalyticsClient.h"
#include "progression/currency/GameContextCurrencyExtensions.h"

namespace {

using namespace GameContextCurrencyExtensions;

/// Spends what it is given in its next pass, as a buy in a feature after the coins' does.
struct LaterSpender final : System {
    using System::System;
    void Execute() override {
        // The price is taken and set to 0 in one step, so a request is charged in a single pass
        // and later passes leave the balance alone.
        if (price > 0)
            _game.ReplaceCurrency(_game.currency().Value - std::exchange(price, 0));
    }
    // Static, so that a lambda without captures can set it with no handle on the system that the
    // boot creates.
    inline static int32_t price = 0;
};

class CurrencyFeatureTest : public AppTest {
protected:
    void BootCurrency() {
        BootBare([](Feature& systems, Contexts& contexts) {
            systems.AddAll<Plyfold::InitializeCurrencyFeatureSystem, CurrencyFeature, LaterSpender>(contexts);
        });
    }
};

TEST_F(CurrencyFeatureTest, PickupsAddUpAndThoseWithASourceStartCappedBursts) {
    // The older key wins over the newer one instead of adding to it: 120 + 10 + 5 + 500 = 635, and
    // the 40 is dropped.
    SeedSave({{"currency", 120}, {"Game.Currency", 40}});
    BootCurrency();
    EXPECT_FALSE(Settings::HasKey("currency"));

    struct Bursts final : Tracked, IAnyStartFlyingParticlesListener {
        void OnAnyStartFlyingParticles(GameEntity, FlyingParticleType, Vector2, int amount) override {
            sizes.push_back(amount);
        }
        std::vector<int> sizes;
    } bursts;
    game().CreateEntity().AddAnyStartFlyingParticlesListener(&bursts);
    CollectCurrency(game(), 10);
    CollectCurrencyAt(game(), Vector2(100, 200), 5);
    CollectCurrencyAt(game(), Vector3(0, 0, 5), 500);
    RunFrames(2);
    // The pickup of 10 has no source and starts no burst; 5 coins fly as 5, while 500 are cut to
    // 14.
    EXPECT_THAT(bursts.sizes, testing::ElementsAre(5, 14));
    EXPECT_EQ(Settings::GetInt("Game.Currency"), 635);
}

TEST_F(CurrencyFeatureTest, OnlyANetFallCountsAsSpentAndSumsSaturate) {
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    SeedSave({{"Game.Currency", 1000}, {"Game.CurrencySpent", 7}});
    BootCurrency();
    game().ReplaceCurrency(700);
    RunFrames(2);
    // The fall to 400 and the pickup of 400 meet in one update: 700 becomes 800, so the total
    // stays at 7 + 300 = 307.
    game().ReplaceCurrency(400);
    CollectCurrency(game(), 400);
    RunFrames(2);
    EXPECT_EQ(Settings::GetInt("Game.CurrencySpent"), 307);
    EXPECT_EQ(AnalyticsClient::Instance().userProperties().at("total_coins_spent"), "307");

    CollectCurrency(game(), Largest);
    CollectCurrency(game(), Largest);
    RunFrames();
    EXPECT_EQ(game().currency().Value, Largest);
    // Adding this fall to the 307 would pass the largest int32_t, so the total has to stop there
    // instead of wrapping round.
    game().ReplaceCurrency(0);
    RunFrames();
    EXPECT_EQ(game().totalCurrencySpent().Value, Largest);
}

TEST_F(CurrencyFeatureTest, EveryFramesSaveHoldsABalanceWithTheTotalSpentFromIt) {
    SeedSave({{"Game.Currency", 1000}, {"Game.CurrencySpent", 7}});
    BootCurrency();
    // Before the frame, as a tap does, and later in the frame, as the island does.
    const std::function<void()> spends[] = {
        [] { game().ReplaceCurrency(game().currency().Value - 300); },
        [] { LaterSpender::price = 300; },
    };
    int32_t spent = 7;
    for (const auto& spend : spends) {
        spend();
        spent += 300;
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames();
            // Both values must reach the save together: 1000 + 7, then 700 + 307, then 400 + 607.
            // One saved a frame late would break the sum.
            EXPECT_EQ(Settings::GetInt("Game.Currency") + Settings::GetInt("Game.CurrencySpent"), 1007)
                << "frame " << frame << " after the spend of " << spent - 7;
        }
        EXPECT_EQ(Settings::GetInt("Game.CurrencySpent"), spent);
        EXPECT_EQ(AnalyticsClient::Instance().userProperties().at("total_coins_spent"), std::to_string(spent));
    }
}

} // namespace
