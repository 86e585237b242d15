/*
 * Checks how the app acts when its pings to a host fail: three failures in a row open a popup that
 * blocks what lies beneath, and one success closes it. The fixture switches the checks on, and the
 * tests that need a host point it at a loopback server. They then move from state to state by
 * letting the server answer a given number of pings with one status.
 */
#include "harness/MonkeySolution.h"
#include "platform/canvas/InputField.h"
#include "platform/vendors/ServiceBehaviour.h"
#include "services/ServicesTest.h"

namespace {

class ReachabilityTest : public ServicesTest {
protected:
    ReachabilityTest() { Configure("App Config:UseReachability", true); }

    /// Lets the server answer the next checks with `status`.
    void Checks(size_t count, int status) {
        server.Serve("/ping", {.status = status});
        // Counted from the requests seen so far, so that calls can follow one another. The
        // settling time afterwards lets the popup open or close before the caller looks.
        const size_t total = server.requests().size() + count;
        WaitUntil([&] { return server.requests().size() == total; }, "the checks", 60);
        Wait(SettleSeconds);
    }

    LoopbackServer server;
};

TEST_F(ReachabilityTest, ThreeFailuresInARowHoldTheGameUntilOneSuccess) {
    Configure("App Config:ReachabilityHost", server.Url("/ping"));
    BootBare();
    // A 429 doesn't count as a failure: with the two 500s after it, it would otherwise make three
    // and open the popup here.
    Checks(1, 429);
    Checks(2, 500);
    EXPECT_EQ(app().reachability().Value, Reachability::Online);
    EXPECT_THAT(Modals(), IsEmpty());

    Checks(2, 500);
    // Neither the back key nor a retry closes the popup. The retry shows the loading state for
    // about a second, and only a successful ping ends the hold.
    Send("back");
    Tap("RetryButton");
    EXPECT_TRUE(app().isAsyncLoading());
    Wait(1.1);
    EXPECT_FALSE(app().isAsyncLoading());
    EXPECT_THAT(Modals(), ElementsAre("ReachabilityPopup"));

    Checks(1, 200);
    EXPECT_THAT(Modals(), IsEmpty());
    EXPECT_TRUE(gameState().isPause());
    EXPECT_EQ(Logged("ReachabilityService: Offline"), 1);
}

TEST_F(ReachabilityTest, NothingBehindTheOfflinePopupTakesATapOrAFold) {
    Configure("App Config:ReachabilityHost", server.Url("/ping"));
    Boot();
    Checks(3, 500);
    // Sent to the button's place on the screen, which the popup now covers.
    Send("tap {}", PointOf("PlayButton"));
    Wait(SettleSeconds);
    EXPECT_THAT(Modals(), ElementsAre("Plyfold MainMenu", "ReachabilityPopup"));

    Checks(1, 200);
    Tap("PlayButton");
    Wait(SettleSeconds);
    const DriverAnswer board = Send("board");
    const std::string drags = SolutionDrags(board, true);
    // The first drag of the solution is a fold that would change the stacks if it got through,
    // which gives the comparison at the end its meaning.
    const std::string fold = drags.substr(0, drags.find('\n'));
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(fold.c_str(), "drag %f %f %f %f", &x0, &y0, &x1, &y1), 4) << fold;
    // A finger already down when the popup comes moves nothing behind it, and neither does a new swipe.
    Send("press {} {}", x0, y0);
    Checks(3, 500);
    Send("move {} {}", x1, y1);
    Send("release");
    SendLine(fold);
    Wait(SettleSeconds);
    EXPECT_EQ(Send("board")["stacks"], board["stacks"]);
}

TEST_F(ReachabilityTest, TheGameIsHeldWhileOfflineAcrossASwitch) {
    Configure("App Config:ReachabilityHost", server.Url("/ping"));
    Boot();
    Tap("PlayButton");
    Tap("PauseButton");
    Checks(3, 500);
    // Switching while offline puts the game's menu beneath the popup, which must stay on top with
    // the game still paused.
    Send("option Plyfold");
    Wait(SettleSeconds);
    EXPECT_THAT(Modals(), ElementsAre("Plyfold MainMenu", "ReachabilityPopup"));
    EXPECT_TRUE(gameState().isPause());
    Shot("offline after a switch");

    // Offline as before: a further failure opens no second popup, and the first success closes this one.
    Checks(1, 500);
    EXPECT_THAT(Modals(), ElementsAre("Plyfold MainMenu", "ReachabilityPopup"));
    Checks(1, 200);
    EXPECT_THAT(Modals(), ElementsAre("Plyfold MainMenu"));
    EXPECT_EQ(Logged("ReachabilityService: Offline"), 1);
}

TEST_F(ReachabilityTest, APopupThatOpensBeneathTheOfflinePopupKeepsItsBackKeyUntilItGoes) {
    Configure("App Config:ReachabilityHost", server.Url("/ping"));
    BootBare();
    Checks(3, 500);
    Open("GdprAccessDataPopup");
    // The key must be swallowed here, not handed to the popup beneath. After the successful ping
    // the same key closes that one.
    Back();
    EXPECT_THAT(Modals(), ElementsAre("GdprAccessDataPopup", "ReachabilityPopup"));

    Checks(1, 200);
    Back();
    EXPECT_THAT(Modals(), IsEmpty());
}

TEST_F(ReachabilityTest, AFieldThatHadTheKeyboardTakesNoTypingBehindTheOfflinePopup) {
    Configure("App Config:ReachabilityHost", server.Url("/ping"));
    BootBare();
    Open("GdprDeleteDataPopup");
    const InputField& email = On<InputField>("EmailInputLabel");
    Tap("EmailInputLabel");
    Send("type me");
    Checks(3, 500);
    Send("type @example.org");
    // Deleting is blocked like typing: had the key got through, the text would be "m".
    Send("key Backspace");
    EXPECT_EQ(email.text(), "me");

    // Once the popup has gone, a tap gives the field the keyboard again.
    Checks(1, 200);
    Tap("EmailInputLabel");
    Send("type @example.org");
    EXPECT_EQ(email.text(), "me@example.org");
}

TEST_F(ReachabilityTest, WithoutAnAddressNobodyIsLockedOut) {
    // The fixture has switched the checks on, but no host is set here, so the wait must pass
    // without a popup.
    BootBare();
    Wait(20);
    EXPECT_THAT(Modals(), IsEmpty());
}

TEST_F(ReachabilityTest, EachKindOfNetworkIsReportedOnce) {
    BootBare();
    ServiceBehaviour::Instance().networkClass = NetworkClass::CarrierData;
    // The new network lasts for five frames, yet it must be logged once and not per frame.
    RunFrames(5);
    EXPECT_EQ(Logged("TrackNetworkStatus Status: LocalArea"), 1);
    EXPECT_EQ(Logged("TrackNetworkStatus Status: CarrierData"), 1);
}

} // namespace
