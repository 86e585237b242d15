/*
 * Checks the overlay that covers the UI while something loads: how it blocks input, fades in,
 * offers a close button and is cleared away. Request raises the wait in the app context and runs a
 * frame; clearing the flag ends it. The overlay is pooled, so several tests look for state carried
 * from one wait into the next.
 */
#include "harness/UiTest.h"
#include "ui/loading/AsyncLoadingView.h"

namespace {

class AsyncLoadingTest : public UiTest {
protected:
    AsyncLoadingTest() { BootBare(); }

    void Request(bool fadeIn, bool cancelable) {
        // Comes first, because the two options are set on the entity that carries this flag.
        app().isAsyncLoading(true);
        app().asyncLoadingEntity().isAsyncLoadingFadeIn(fadeIn);
        app().asyncLoadingEntity().isCancelable(cancelable);
        RunFrames();
    }

    static size_t Overlays() { return Scenes::FindAll<AsyncLoadingView>().size(); }
};

TEST_F(AsyncLoadingTest, ItBlocksAllInputUntilItIsCancelled) {
    Open("NoAdsPopup");
    Request(true, true);
    EXPECT_FALSE(CanTap("OkButton"));
    EXPECT_FALSE(Named("Outer").activeSelf());
    // The overlay swallows the back key, so the popup beneath is still open after the wait.
    Back();
    Wait(6);
    EXPECT_EQ(Modals().size(), 1u);
    EXPECT_EQ(On<UiImage>("Outer").Alpha(), 1);
    EXPECT_FALSE(CanTap("CloseButton"));

    Tap("CloseButton");
    RunFrames();
    EXPECT_FALSE(app().isAsyncLoading());
    EXPECT_EQ(Overlays(), 0u);
    // With the overlay gone the back key reaches the popup again.
    Back();
    EXPECT_TRUE(Modals().empty());
}

TEST_F(AsyncLoadingTest, NothingOfOneWaitReachesIntoTheNext) {
    Request(true, true);
    app().isAsyncLoading(false);
    RunFrames();
    // Differs from the first wait in both options, so a leftover fade or close button would show.
    Request(false, false);
    EXPECT_TRUE(Named("Outer").activeInHierarchy());
    EXPECT_EQ(On<UiImage>("Outer").Alpha(), 1);
    Wait(9);
    EXPECT_FALSE(CanTap("CloseButton"));

    // No frame runs between the end of one wait and the start of the next, and this must still
    // leave exactly one overlay.
    app().isAsyncLoading(false);
    Request(false, false);
    EXPECT_EQ(Overlays(), 1u) << "a wait that follows at once";
    app().isAsyncLoading(false);
    RunFrames();
    EXPECT_EQ(Overlays(), 0u);
}

TEST_F(AsyncLoadingTest, TheCloseButtonRisesOutOfTheThemesButtonColourIntoItsOwn) {
    // Unthemed, the button keeps a colour of its own, so that the theme's one can be told from it.
    Request(false, false);
    On<UiElement>("CloseButton").IsThemeable = false;
    UiImage& icon = *On<UiImageButton>("CloseButton").Image;
    icon.Color(Color::Red);
    app().isAsyncLoading(false);
    RunFrames();
    Request(false, true);
    // The red icon must belong to the reused overlay, or the colours below would be checked on
    // another button.
    ASSERT_TRUE(icon.transform().IsChildOf(Scenes::FindAll<AsyncLoadingView>().at(0)->transform())) << "from the pool";

    const float upGreen = config().themeConfig().value->UiImageButton().UpColor.g;
    // Red has no green, so the theme's colour needs a clear share of it for the blend to be
    // measurable.
    ASSERT_GT(upGreen, 0.5f);
    Wait(7.5);
    const float shown = icon.Alpha();
    EXPECT_THAT(shown, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
    // Alpha doubles as the progress of the blend: at 0.25, with a theme green of 0.8, the icon's
    // green is 0.75 * 0.8 = 0.6.
    EXPECT_NEAR(icon.Color().g, (1 - shown) * upGreen, 0.001f) << "from the theme's colour, unseen, to red";
    Wait(1);
    EXPECT_EQ(icon.Color(), Color::Red);
}

TEST_F(AsyncLoadingTest, TheDriverRaisesItAsAFullScreenAdDoes) {
    Send("open AsyncLoading");
    EXPECT_EQ(Overlays(), 1u);
    EXPECT_FALSE(Named("Outer").activeSelf()) << "it fades in";
    Wait(8);
    Tap("CloseButton");
    RunFrames();
    EXPECT_EQ(Overlays(), 0u);
}

} // namespace
