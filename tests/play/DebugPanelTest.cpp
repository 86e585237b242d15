// The debug panel, opened and used as a tester does: F1, then taps on its buttons.
#include "harness/AppTest.h"
#include "platform/input/Input.h"

namespace {

using testing::Contains;
using testing::Not;

class DebugPanelTest : public AppTest {
protected:
    /// Where the driver's 540 x 960 screen shows the panel's parts while only the currency is unfolded.
    static constexpr const char* CurrencyHeader = "100 132";
    static constexpr const char* AddCurrencyButton = "100 270";
    static constexpr const char* CurrencyField = "100 178";
    /// The main menu's play button, which the open panel covers.
    static constexpr const char* PlayButton = "270 726";

    void TapAt(const char* point) {
        Send("tap {}", point);
        Wait(0.1);
    }
};

TEST_F(DebugPanelTest, OpensWithF1AndTakesTheTapsThatFallOnIt) {
    options.debug = true;
    SeedSave({{"Game.Currency", 40}});
    Boot();
    Send("key F1");
    TapAt(PlayButton);
    Wait(1);
    EXPECT_THAT(Modals(), Contains("Plyfold MainMenu"));

    TapAt(CurrencyHeader);
    TapAt(AddCurrencyButton);
    EXPECT_EQ(game().currency().Value, 5040);

    // The field takes the keys while it is edited, and the value when Enter is pressed.
    TapAt(CurrencyField);
    Send("type 250");
    EXPECT_EQ(game().currency().Value, 5040);
    Send("key Enter");
    Wait(0.1);
    EXPECT_EQ(game().currency().Value, 250);

    // Recording closes the panel.
    Send("option Record");
    EXPECT_FALSE(Input::overlay());
    Wait(1);
    Send("back");
    Wait(1);
    Send("key F1");
    EXPECT_TRUE(Input::overlay());

    Send("key F1");
    EXPECT_FALSE(Input::overlay());
    TapAt(PlayButton);
    Wait(1);
    EXPECT_THAT(Modals(), Not(Contains("Plyfold MainMenu")));
}

TEST_F(DebugPanelTest, StaysShutWithoutTheDebugSwitch) {
    SeedSave({{"Game.Currency", 40}});
    Boot();
    Send("key F1");
    TapAt(CurrencyHeader);
    TapAt(AddCurrencyButton);
    EXPECT_EQ(game().currency().Value, 40);
    TapAt(PlayButton);
    Wait(1);
    EXPECT_THAT(Modals(), Not(Contains("Plyfold MainMenu")));
}

} // namespace
