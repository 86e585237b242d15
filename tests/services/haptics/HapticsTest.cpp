/*
 * Checks the vibration that a frame's feedback requests leave in the journal: several requests
 * make one pulse, and vibration that is switched off stays off after a restart.
 */
#include "services/ServicesTest.h"

namespace {

class HapticsTest : public ServicesTest {
protected:
    /// What one frame with these requests, and a selection tick, adds to the journal.
    std::vector<std::string> Play(const std::vector<ImpactFeedback>& impacts,
                                  NotificationFeedback notification = NotificationFeedback::None) {
        // The journal keeps earlier lines, so their count marks where this frame's lines begin.
        const auto before = std::ssize(JournalLines("haptics"));
        for (ImpactFeedback impact : impacts)
            app().CreateEntity().AddTapticImpactFeedback(impact);
        app().CreateEntity().AddTapticNotificationFeedback(notification);
        // The tick is part of each call, so the empty result for None also shows that it causes no
        // pulse.
        app().CreateEntity().isTapticSelectionFeedback(true);
        RunFrames();
        const std::vector<std::string> lines = JournalLines("haptics");
        return {lines.begin() + before, lines.end()};
    }

    static auto OnePulse(int milliseconds) {
        return ElementsAre(fmt::format(R"(vibrate {{"milliseconds":{}}})", milliseconds));
    }
};

TEST_F(HapticsTest, AFrameGetsItsStrongestPulseWhileTheSwitchIsOn) {
    using enum ImpactFeedback;
    BootBare();
    EXPECT_THAT(Play({None}), IsEmpty());
    EXPECT_THAT(Play({Light}), OnePulse(10));
    EXPECT_THAT(Play({Light, Heavy, Medium}), OnePulse(50));
    // The notification decides over the impact: Heavy gave 50 above, yet with Warning the pulse is
    // 20.
    EXPECT_THAT(Play({Heavy}, NotificationFeedback::Warning), OnePulse(20));

    app().isVibrationEnabled(false);
    RunFrames();
    Quit();
    BootBare();
    EXPECT_THAT(Play({Heavy}), IsEmpty());
}

} // namespace
