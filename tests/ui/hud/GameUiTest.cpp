/*
 * Checks when the two HUDs and the bottom bar show themselves, as modals open and close and as the
 * level's state changes. The fixture writes its templates and the level override before booting,
 * then creates the three views on the game's canvas. Tests change the game context, let frames
 * pass and read which objects are active.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "harness/UiTest.h"
#include "model/config/TemplateLevelConfig.h"
#include "platform/canvas/CanvasGroup.h"
#include "ui/hud/GameUiBlockers.h"

namespace {

class GameUiTest : public UiTest {
protected:
    GameUiTest() {
        WriteAsset("templates/Hud.xml", "<Element><GameUiView/></Element>");
        WriteAsset("templates/DefaultHud.xml", "<Element><DefaultGameUiView/></Element>");
        WriteAsset("templates/Bar.xml", R"(<Include template="BottomBar"><BottomUiView bottomUiButtons="Help"/>
                                             <Include template="BottomBarButton" name="Help"><BottomUiButton/></Include>
                                           </Include>)");
        // Sets the lowest level for the bar to 3, so level 2 is too early and level 3 is just
        // enough.
        options.overrides.push_back("Plyfold LevelConfig:MinLevelForBottomUi=3");
        BootBare();
        config().SetLevelConfig(TemplateLevelConfig::Load("Plyfold LevelConfig"));
        for (const char* name : {"Hud", "DefaultHud", "Bar"})
            ViewGameContextExtension::CreateGameCanvasView(game(), name);
        RunFrames();
    }

    static std::pair<bool, bool> Huds() { return {Named("Hud").activeSelf(), Named("DefaultHud").activeSelf()}; }

    // Waits until any fade is over, then checks that the bar's alpha agrees with its button: fully
    // shown with it active, fully hidden without.
    bool BarShows() {
        Wait(SettleSeconds);
        EXPECT_EQ(On<CanvasGroup>("Bar").alpha(), Named("Help").activeSelf() ? 1 : 0);
        return Named("Help").activeSelf();
    }

    // The current level is replaced last, when the completed count and the type it is judged with
    // are already in place.
    bool BarShowsIn(int level, const char* type = "Normal") {
        game().ReplaceCompletedLevels(level);
        game().ReplaceLevelType(type);
        game().ReplaceCurrentLevel(level);
        return BarShows();
    }
};

TEST_F(GameUiTest, TheHudHidesUntilTheLastCountedModalHasClosed) {
    const GameEntity lower = ViewGameContextExtension::CreateGamePopup(game(), "NoAdsPopup");
    RunFrames();
    EXPECT_EQ(Huds(), std::pair(false, false));
    Open("NoInternetPopup");
    // Closes only the upper popup; the lower one still counts, so both HUDs stay hidden.
    Back();
    EXPECT_EQ(Huds(), std::pair(false, false));
    // The popup stays open but no longer counts, which is enough to bring the HUDs back.
    lower.isGameUiIgnoreModal(true);
    RunFrames();
    EXPECT_EQ(Huds(), std::pair(true, true));

    // The block concerns the default HUD alone; the other one stays visible.
    SetDefaultGameUiBlocked(game(), this, true);
    RunFrames();
    EXPECT_EQ(Huds(), std::pair(true, false));
}

TEST_F(GameUiTest, TheBarShowsOnARetryOrAHintOfALateEnoughNormalLevel) {
    EXPECT_FALSE(BarShowsIn(2));
    EXPECT_FALSE(BarShowsIn(2)) << "too early";
    EXPECT_FALSE(BarShowsIn(3)) << "a first try";
    // This is a retry of level 3, but of another type, so only the normal one after it shows the
    // bar.
    EXPECT_FALSE(BarShowsIn(3, "Stack"));
    EXPECT_TRUE(BarShowsIn(3));

    game().isLevelFailed(true);
    // Shorter than the fade-out, so the failure is withdrawn while the bar is still fading.
    Wait(0.2);
    game().isLevelFailed(false);
    EXPECT_TRUE(BarShows()) << "the fade-out was interrupted";
    game().isLevelComplete(true);
    EXPECT_FALSE(BarShows());

    game().isLevelComplete(false);
    // Level 4 is a first try, so the hint alone brings the bar up, even with index 0.
    game().SetLevelHint(0);
    EXPECT_TRUE(BarShowsIn(4));
}

} // namespace
