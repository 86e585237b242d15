/*
 * Opens stacks of screens and popups and checks which of them takes input, the back key, the
 * dimmer and swipes. The fixture writes small templates from the shared frames before booting, so
 * each test can stack modals by name. Open and Back let a modal arrive or leave, while raw Send
 * commands catch it on its way. Pull and Release form one swipe and have to be used in that order.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "harness/UiTest.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Time.h"
#include "ui/presenters/ModalUiPopup.h"
#include "ui/presenters/ModalUiScreen.h"

namespace {

using ModalNames = std::vector<std::string>;

class PresentersTest : public UiTest {
protected:
    PresentersTest() {
        for (const std::string name : {"First", "Second", "Third"}) {
            WriteAsset("templates/" + name + "Screen.xml",
                       R"(<Include template="ScreenFrame"><ModalUiScreen/></Include>)");
            WriteAsset("templates/" + name + "Popup.xml",
                       R"(<Include template="PopupFrame"><ModalUiPopup/></Include>)");
        }
        WriteAsset("templates/CloudyScreen.xml", R"(<Include template="ScreenFrame"><ModalUiScreen/>
              <Override object="Content"><Include template="Cloud" name="ScreenCloud"/></Override></Include>)");
        WriteAsset("templates/CloudyPopup.xml", R"(<Include template="PopupFrame"><ModalUiPopup/>
              <Override object="Content"><Include template="Cloud" name="PopupCloud"><LayoutElement ignoreLayout="true"/></Include>
              </Override></Include>)");
        // A popup that refuses the back key, used to block the stacks beneath it.
        WriteAsset("templates/StubbornPopup.xml",
                   R"(<Include template="PopupFrame" back="false"><ModalUiPopup/></Include>)");
        // A popup without an animation, which can be used after a single frame.
        WriteAsset("templates/InstantPopup.xml",
                   R"(<Include template="PopupFrame"><ModalUiPopup/><UiPopup Animate="false"/></Include>)");
        // At the reference size a swipe's pixels are canvas units.
        options.width = 1080;
        options.height = 1920;
        BootBare();
    }

    // The screen's offset as a fraction of the width: 0 in place, 0.25 when moved a quarter to the
    // right.
    static float LeftEdge(std::string_view screen) { return On<RectTransform>(screen).anchorMin().x; }

    /// A game popup that asks for no dimmer under it, once it has come in.
    void OpenUndimmed(const char* popup) {
        // The flag is set before any frame has run, so the dimmer never starts to come in for this
        // popup.
        ViewGameContextExtension::CreateGamePopup(game(), popup).isHidePopupBackground(true);
        Wait(SettleSeconds);
    }

    // Leaves the pointer pressed at 100 + pixels; negative values swipe to the left. Release has
    // to follow to finish the swipe.
    void Pull(int pixels) {
        // The swipe counts from where the pointer is when the drag begins.
        Send("press 100 900");
        Send("move 100 1000");
        Send("move {} 1000", 100 + pixels);
    }

    void Release() {
        Send("release");
        Wait(SettleSeconds);
    }
};

TEST_F(PresentersTest, APopupTakesInputOnlyOnceItStandsStill) {
    Send("open FirstPopup");
    RunFrames(5);
    const float alpha = On<CanvasGroup>("FirstPopup").alpha();
    EXPECT_TRUE(alpha > 0 && alpha < 1);
    // Sent while the popup is still fading in, so it must be lost: the popup is open after the
    // wait.
    Send("tap {}", PointOf("BackButton"));
    Wait(SettleSeconds);
    EXPECT_EQ(Modals(), ModalNames{"FirstPopup"});

    Send("open InstantPopup");
    RunFrames();
    EXPECT_TRUE(CanTap("InstantPopup/BackButton"));
    Wait(SettleSeconds);
    // The popup covered by the instant one is deactivated once things have settled.
    EXPECT_FALSE(Named("FirstPopup").activeSelf());
}

TEST_F(PresentersTest, TheBackKeyGoesDownTheStacksUntilAPopupBlocksIt) {
    for (const char* name : {"FirstScreen", "StubbornPopup", "FirstPopup"})
        Open(name);
    Back();
    // The first press closed FirstPopup; this one meets the popup that blocks the key and changes
    // nothing.
    Back();
    EXPECT_EQ(Modals(), (ModalNames{"FirstScreen", "StubbornPopup"}));
    // Closing from code is not blocked, and the next press then reaches the screen.
    On<ModalUiPopup>("StubbornPopup").Close();
    RunFrames();
    Back();
    EXPECT_EQ(Modals(), ModalNames{});
    // A closed modal must leave no back action behind, or a later press would be spent on it.
    EXPECT_TRUE(app().goBackActions().Value.empty());
}

TEST_F(PresentersTest, APopupOpenedBeneathAnotherGetsTheBackKeyInItsTurn) {
    Open("FirstScreen");
    // Created without a wait, so the second popup is opened over it while it is still arriving.
    // Its back action must still come second.
    ViewGameContextExtension::CreateGamePopup(game(), "FirstPopup");
    Open("SecondPopup");
    Back();
    Back();
    EXPECT_EQ(Modals(), ModalNames{"FirstScreen"});
}

TEST_F(PresentersTest, TheDimmerStaysBetweenTheScreenAndTheTopPopup) {
    for (const char* name : {"FirstScreen", "FirstPopup", "SecondPopup"})
        Open(name);
    // Closes the top popup; the dimmer has to stay for the one that is left, above the screen but
    // below that popup.
    Back();
    EXPECT_GT(On<Image>("Dimmer").alpha(), 0.5f);
    EXPECT_GT(On<Canvas>("Dimmer").sortingOrder(), On<Canvas>("FirstScreen").sortingOrder());
    EXPECT_FALSE(CanTap("FirstScreen/BackButton"));
    EXPECT_TRUE(CanTap("FirstPopup/BackButton"));

    Back();
    EXPECT_TRUE(CanTap("FirstScreen/BackButton"));

    OpenUndimmed("ThirdPopup");
    EXPECT_EQ(On<Image>("Dimmer").alpha(), 0);
    Back();
    EXPECT_TRUE(CanTap("FirstScreen/BackButton"));
}

TEST_F(PresentersTest, AModalPopupHoldsThePopupsAndScreensBeneathIt) {
    Open("FirstScreen");
    Open("FirstPopup");
    // A modal popup has a dimmer of its own, which also covers the ordinary popups.
    ViewGameContextExtension::CreateModalPopup(game(), "SecondPopup");
    Wait(SettleSeconds);
    EXPECT_GT(On<Image>("ModalPopupDimmer").alpha(), 0.5f);
    EXPECT_FALSE(CanTap("FirstPopup/BackButton"));
    EXPECT_TRUE(CanTap("SecondPopup/BackButton"));
    Back();
    EXPECT_TRUE(CanTap("FirstPopup/BackButton"));

    Back();
    // Now with no ordinary popup in between: the modal dimmer alone must hold the screen.
    ViewGameContextExtension::CreateModalPopup(game(), "ThirdPopup");
    Wait(SettleSeconds);
    EXPECT_FALSE(CanTap("FirstScreen/BackButton"));
}

TEST_F(PresentersTest, SceneryUnderTheDimmerHoldsStillAndGoesOnWhenItLifts) {
    const auto moves = [&](std::string_view cloud) {
        const Vector2 before = On<RectTransform>(cloud).anchoredPosition();
        Wait(0.5);
        return On<RectTransform>(cloud).anchoredPosition() != before;
    };
    // The world's scenery, such as the water, steps on a clock of its own.
    const auto worldMoves = [&] {
        const double before = Time::Instance().sceneryTime;
        Wait(0.5);
        return Time::Instance().sceneryTime != before;
    };
    Open("CloudyScreen");
    EXPECT_TRUE(moves("ScreenCloud"));
    EXPECT_TRUE(worldMoves());

    ViewGameContextExtension::CreateGamePopup(game(), "CloudyPopup");
    RunFrames(2);
    // Sampled two frames into the fade and again two frames later, to show that the scenery still
    // moves then.
    const Vector2 fading = On<RectTransform>("ScreenCloud").anchoredPosition();
    RunFrames(2);
    EXPECT_NE(On<RectTransform>("ScreenCloud").anchoredPosition(), fading) << "while the dimmer fades in";
    const float halfDark = On<Image>("Dimmer").alpha();
    Wait(SettleSeconds);
    // Proves that the samples above were taken during the fade; with a finished dimmer they would
    // say nothing about it.
    EXPECT_LT(halfDark, On<Image>("Dimmer").alpha()) << "the dimmer had already faded in";
    EXPECT_FALSE(moves("ScreenCloud"));
    EXPECT_FALSE(worldMoves());
    // Scenery in the popup lies above the dimmer and keeps moving.
    EXPECT_TRUE(moves("PopupCloud"));

    Back();
    EXPECT_TRUE(moves("ScreenCloud"));
    EXPECT_TRUE(worldMoves());

    // Without a dimmer the popup must not freeze anything beneath it.
    OpenUndimmed("FirstPopup");
    EXPECT_TRUE(moves("ScreenCloud"));
    EXPECT_TRUE(worldMoves());
}

TEST_F(PresentersTest, ASwipeMovesAResumedScreenAndTheOneBelow) {
    for (const char* name : {"FirstScreen", "SecondScreen", "ThirdScreen"})
        Open(name);
    // Closes the third screen, so that the swipe is made on a screen that was covered and has come
    // back.
    Back();
    Pull(270);
    // 270 of 1080 pixels is a quarter of the width. The screen below travels with it, one full
    // width to the left: 0.25 - 1 = -0.75.
    EXPECT_NEAR(LeftEdge("SecondScreen"), 0.25f, 0.001f);
    EXPECT_NEAR(LeftEdge("FirstScreen"), -0.75f, 0.001f);
    EXPECT_TRUE(Named("FirstScreen").activeSelf());

    // Moves from 370 back to 360. This last direction decides, so the screen returns to its place.
    Send("move 360 1000");
    Release();
    EXPECT_EQ(LeftEdge("SecondScreen"), 0) << "the last move was backwards";
    EXPECT_FALSE(Named("FirstScreen").activeSelf());
    EXPECT_TRUE(CanTap("SecondScreen/BackButton"));

    // With no swipe under way, a drag towards hiding must not move a screen that stands in place.
    On<ModalUiScreen>("SecondScreen").UiScreen().Drag(0.5f, ModalState::Hide);
    EXPECT_EQ(LeftEdge("SecondScreen"), 0);
}

TEST_F(PresentersTest, ASwipeThatRestsClosesFromHalfWay) {
    Open("FirstScreen");
    // Half of the width is 540 pixels: 530 falls short and 540 closes. The closing swipe comes
    // last, because each round uses the screen the one before left open.
    for (const auto [pixels, open] : {std::pair{-80, 1u}, {530, 1u}, {540, 0u}}) {
        Pull(pixels);
        // The rest makes the direction of the last move stop counting, so the distance alone
        // decides.
        Wait(0.5);
        Release();
        EXPECT_EQ(Modals().size(), open) << pixels;
    }
}

TEST_F(PresentersTest, AScreenClosedOnItsWayInNeverArrives) {
    Send("open FirstScreen");
    RunFrames(3);
    // The handle goes empty when the screen is destroyed, which is what ends the loop below.
    const Handle<ModalUiScreen> screen = On<ModalUiScreen>("FirstScreen");
    screen->Close();
    RunFrames();
    // The handle is tested after each frame and before the edge is read, so a screen that is gone
    // is not looked up.
    for (float edge = LeftEdge("FirstScreen"); screen; RunFrames()) {
        // The edge may only grow: a smaller value would mean that the screen was still coming in
        // after it was closed.
        ASSERT_GE(LeftEdge("FirstScreen"), edge);
        edge = LeftEdge("FirstScreen");
        ASSERT_FALSE(screen->UiScreen().BackButton->RespondsToInteraction());
    }
}

} // namespace
