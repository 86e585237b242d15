/*
 * Plays rewarded videos from a button and counts the two callbacks, reward and failure. It checks
 * that the button is locked while a video runs, that closing early pays nothing, and that a lack
 * of videos ends in a popup and one failure.
 */
#include "ui/widgets/AdServiceUiButtonExtension.h"

#include "harness/UiTest.h"
#include "platform/vendors/ServiceBehaviour.h"

namespace {

class AdButtonTest : public UiTest {
protected:
    void Watch() {
        AdServiceUiButtonExtension::ShowRewardedVideo(
            On<UiButtonBase>("Watch"), _owner, "test", [this] { ++_rewards; }, [this] { ++_failures; });
    }

    Scope _owner;
    int _rewards = 0, _failures = 0;
};

TEST_F(AdButtonTest, TheButtonIsLockedWhileTheVideoRunsAndOnlyAWholeOnePays) {
    BootBare();
    Show(R"(<Include template="VideoButton" name="Watch"/>)");
    // The counter runs on through both rounds: closing after one second leaves it at 0, and
    // staying for five brings it to 1.
    for (const auto [seconds, rewards] : {std::pair{1.0, 0}, {5.0, 1}}) {
        Wait(5);
        Watch();
        Wait(seconds);
        EXPECT_FALSE(On<UiButtonBase>("Watch").IsInteractable);
        Tap("Close");
        WaitUntil([] { return On<UiButtonBase>("Watch").IsInteractable; });
        EXPECT_EQ(_rewards, rewards);
    }
    EXPECT_EQ(_failures, 0);
}

TEST_F(AdButtonTest, WithNoVideoThePopupOpensAndTheButtonIsFreeAgain) {
    ServiceBehaviour::Instance().noFill = true;
    BootBare();
    Show(R"(<Include template="VideoButton" name="Watch"/>)");
    Watch();
    WaitForModal("NoAdsPopup");
    // The popup is still open here; the button does not wait for it to close.
    EXPECT_TRUE(On<UiButtonBase>("Watch").IsInteractable);
    EXPECT_EQ(std::pair(_rewards, _failures), std::pair(0, 1));
}

} // namespace
