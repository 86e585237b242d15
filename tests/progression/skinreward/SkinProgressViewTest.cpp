/*
 * Plays the bar that earns a skin in steps, outside its usual popup, and follows what happens when
 * it fills, is declined, is abandoned or has nothing left to give. BootAt sets the starting
 * progress, and PlayStep runs one step and counts how often the view reports that its popup may go
 * on.
 */
#include "progression/skinreward/SkinProgressView.h"

#include "harness/SkinKitTest.h"

namespace {

class SkinProgressViewTest : public SkinKitTest {
protected:
    /// Each step is 15 percent.
    void BootAt(int progress) {
        // The upper bound is exclusive, so 15 is the one step that can be drawn.
        Set("Plyfold SkinConfig:MinProgress", 15);
        Set("Plyfold SkinConfig:MaxProgress", 16);
        Boot();
        Tap("PlayButton");
        Wait(SettleSeconds);
        Show(R"(<Include template="SkinProgress" name="Earning"/>)");
        game().ReplaceSkinProgress(progress);
    }

    void PlayStep() {
        // Reset so that the count covers the latest step alone.
        completions = 0;
        On<SkinProgressView>("Earning").Setup(contexts());
        On<SkinProgressView>("Earning").Show(0.2f, [this] { ++completions; });
        Wait(2.5);
    }

    int completions = 0;
};

TEST_F(SkinProgressViewTest, AFullBarWaitsForTheChoiceAndADeclinedSkinMakesWayForTheNext) {
    BootAt(75);
    PlayStep();
    EXPECT_TRUE(ShowsText("90%"));
    EXPECT_EQ(completions, 1);
    // 90 and 15 would make 105, but the bar stops at 100 and holds back its completion until the
    // player chooses.
    PlayStep();
    EXPECT_TRUE(ShowsText("100%"));
    EXPECT_EQ(completions, 0);

    Tap("LoseSkinButton");
    WaitForText("Maybe next time");
    Wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Skin("First").isSkinUnlockable());
    PlayStep();
    EXPECT_EQ(game().skinProgressCurrentSkin().Value, "Second");
    // The surplus 5 is not carried over: Second starts from 0 and gets one step.
    EXPECT_EQ(game().skinProgress().Value, 15);
}

TEST_F(SkinProgressViewTest, AnAbandonedVideoMayBeTriedAgain) {
    BootAt(90);
    PlayStep();
    AbandonVideo("GetSkinButton");
    EXPECT_FALSE(Skin("First").isSkinUnlocked());
    // The progress is already spent here, though First is not yet won.
    EXPECT_EQ(game().skinProgress().Value, 0);
    WatchVideo("GetSkinButton");
    Wait(1);
    EXPECT_TRUE(Skin("First").isSkinUnlocked());
    EXPECT_EQ(SelectedSkin(), "First");
    EXPECT_EQ(completions, 1);
}

TEST_F(SkinProgressViewTest, WithNothingToEarnItHidesAndLetsThePopupGoOn) {
    BootAt(90);
    Skin("First").isSkinUnlocked(true);
    Skin("Second").isSkinUnlocked(true);
    PlayStep();
    EXPECT_FALSE(Named("Earning").activeSelf());
    // With both skins owned the step adds nothing, but completion is still reported, or the popup
    // would be stuck.
    EXPECT_EQ(game().skinProgress().Value, 90);
    EXPECT_EQ(completions, 1);
}

} // namespace
