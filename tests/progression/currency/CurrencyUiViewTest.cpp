/*
 * Shows two coin counters at once, pays coins from a point on the screen, and follows both the
 * flying images and the numbers while they run. Coins are looked up by the name of their parent
 * object, and a burst counts as over once no image is left under it.
 */
#include "progression/currency/CurrencyUiView.h"

#include "harness/UiTest.h"
#include "progression/currency/FlyingCurrencyView.h"
#include "progression/currency/GameContextCurrencyExtensions.h"

namespace {

class CurrencyUiViewTest : public UiTest {
protected:
    void BootWithCounters(int32_t balance) {
        SeedSave({{"Game.Currency", balance}});
        Boot();
        Show(R"(<Include template="CoinCounter" name="Older"/>
                <Include template="CoinCounter" name="Newer" position="600 -1200"/>)");
    }

    static void Pay(int32_t coins) {
        GameContextCurrencyExtensions::CollectCurrencyAt(game(), Vector2(270, 480), coins);
    }
    static int32_t Shown(std::string_view counter) {
        return std::stoi(Named(counter).GetInChildren<TextLabel>()->text());
    }
    static std::vector<Handle<Image>> FlyingCoins() { return Named("FlyingCurrency").GetAllInChildren<Image>(); }

    /// How far from that counter's icon the last coin of a new burst was last seen.
    float MissOfABurst(std::string_view counter) {
        Pay(5);
        // Without this wait the loop below could find no coins yet and end at once, leaving no
        // position to measure.
        WaitUntil([] { return !FlyingCoins().empty(); });
        Vector2 last;
        for (; !FlyingCoins().empty(); RunFrames())
            last = Vector2(FlyingCoins().back()->transform().position());
        return glm::distance(last, On<CurrencyUiView>(counter).GetPosition());
    }
};

TEST_F(CurrencyUiViewTest, CoinsFlyToTheNewestCounterWhileAllCountUp) {
    // Large and odd on purpose: near two billion a float moves in steps of 128, so a count-up kept
    // in one would miss the last digits. Adding 7 still fits in an int32_t.
    constexpr int32_t Rich = 2'000'000'001;
    BootWithCounters(Rich);
    Pay(7);
    Wait(0.3);
    EXPECT_EQ(FlyingCoins().size(), 7u);
    EXPECT_GT(Shown("Older"), Rich);
    EXPECT_LT(Shown("Older"), Rich + 7);
    Wait(1);
    EXPECT_EQ(Shown("Older"), Rich + 7);
    EXPECT_EQ(Shown("Newer"), Rich + 7);

    EXPECT_LT(MissOfABurst("Newer"), 30);
    // With the newest counter hidden, the next burst has to turn to the older one.
    Named("Newer").SetActive(false);
    EXPECT_LT(MissOfABurst("Older"), 30);
}

TEST_F(CurrencyUiViewTest, AnInterruptedCountUpLeavesTheTrueBalance) {
    BootWithCounters(100);
    Pay(500);
    Wait(0.2);
    // Both counters are cut short in the middle of the count: one by being hidden, the other by a
    // new balance, which must show at once and not be overwritten when the old count-up would have
    // ended.
    Named("Newer").SetActive(false);
    game().ReplaceCurrency(40);
    RunFrames();
    EXPECT_EQ(Shown("Older"), 40);
    Wait(1);
    EXPECT_EQ(Shown("Older"), 40);
    Named("Newer").SetActive(true);
    // No frame runs between showing the counter and reading it, so it must take the balance as it
    // becomes active.
    EXPECT_EQ(Shown("Newer"), 40);
}

} // namespace
