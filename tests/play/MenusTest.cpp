/*
 * Drives the running game through its menus and popups with scripted taps, keys and drags, then
 * checks which modals are open, what the switches and icons show and what the app has stored.
 * Modals are compared as an ordered list, with a popup listed after the screen it opened over.
 * Tests wait out the slide of a screen before they judge it, except where the first frames are the
 * point. Options have to be set before the game is started, and a test that starts it again quits
 * it first.
 */
#include "harness/UiTest.h"
#include "platform/canvas/Image.h"

namespace {

using Names = std::vector<std::string>;

class MenusTest : public UiTest {
protected:
    void OpenSettings() {
        Boot();
        Tap("SettingsButton");
        Wait(SettleSeconds);
    }

    // Finds the switch by the end of its path and returns the state of the first match, so a name
    // has to be distinct among the switches on screen.
    bool IsOn(std::string_view name) {
        const DriverAnswer screen = Send("screen");
        for (const DriverAnswer& found : screen["switches"])
            if (found["path"].get<std::string>().ends_with(name))
                return found["on"];
        Fail("There is no switch \"{}\".", name);
    }
};

TEST_F(MenusTest, PlayClosesTheMenuAndPauseBringsItBack) {
    Boot();
    WaitForModal("Plyfold MainMenu");
    RunFrames(2);
    EXPECT_TRUE(CanTap("PlayButton")) << "the first menu does not slide in";
    Back();
    EXPECT_EQ(Modals(), Names{"Plyfold MainMenu"});

    Tap("PlayButton");
    Wait(SettleSeconds);
    EXPECT_EQ(Modals(), Names{});

    // The same two frames that sufficed for the first menu must leave this one untappable, since
    // on a pause it slides in.
    Tap("PauseButton");
    RunFrames(2);
    EXPECT_TRUE(gameState().isPause());
    EXPECT_EQ(Modals(), Names{"Plyfold MainMenu"});
    EXPECT_FALSE(CanTap("PlayButton"));

    Tap("PlayButton");
    Wait(SettleSeconds);
    EXPECT_FALSE(gameState().isPause());
    EXPECT_EQ(Modals(), Names{});
}

TEST_F(MenusTest, AWideWindowShowsTheGameInItsMiddleAndItsPopupsDimTheStripsBeside) {
    options.width = 1280;
    options.height = 720;
    OpenSettings();
    const Picture shot = Shot();
    ASSERT_EQ(shot.width, 1280);
    // Rows count from the bottom, where the banner lies above any dimmer.
    EXPECT_NE(shot.at(430, 700), shot.at(430, 360)) << "the strip follows the screen's edge";
    Send("open AppRatingPopup");
    Wait(SettleSeconds);
    const Picture dimmed = Shot();
    // The columns are the window's two edges and one 210 pixels to each side of the middle, 640. A
    // green of 200 has to fall below 150.
    for (const int x : {0, 430, 850, 1279})
        EXPECT_LT(dimmed.at(x, 700).g, shot.at(x, 700).g * 3 / 4) << x;
    Back();
    Wait(SettleSeconds);
    Send("tap 480 42");
    Wait(SettleSeconds);
    EXPECT_EQ(Modals(), Names{"Plyfold MainMenu"}) << "the back button is at the game's corner";
}

TEST_F(MenusTest, SettingsCloseByTheirButtonTheBackKeyAndASwipe) {
    OpenSettings();
    // Each pass starts by asserting that the one before reopened the settings; the check after the
    // loop does so for the last pass.
    for (const char* way : {"click BackButton", "back", "drag 20 700 400 700"}) {
        ASSERT_EQ(Modals(), (Names{"Plyfold MainMenu", "SettingsScreen"})) << way;
        SendLine(way);
        Tap("SettingsButton");
        Wait(SettleSeconds);
    }
    EXPECT_EQ(Modals().size(), 2u);
}

TEST_F(MenusTest, TheSwitchesFollowTheirRowsAndTheSoundSurvivesARestart) {
    OpenSettings();
    // The state is read first because the test assumes no default for vibration, only that one tap
    // flips it.
    const bool vibrated = app().isVibrationEnabled();
    EXPECT_TRUE(IsOn("SoundSwitch"));
    Send("tap {}", PointOf("SoundSwitch"));
    Tap("VibrationButton");
    RunFrames(2);
    EXPECT_TRUE(audio().isMuted());
    EXPECT_FALSE(IsOn("SoundSwitch"));
    EXPECT_EQ(IsOn("VibrationSwitch"), !vibrated);
    EXPECT_EQ(On<Image>("SoundIcon").sprite(), Resources::Load<Sprite>("Icons/SoundOff"));

    Quit();
    OpenSettings();
    EXPECT_FALSE(IsOn("SoundSwitch"));
    EXPECT_EQ(On<Image>("SoundIcon").sprite(), Resources::Load<Sprite>("Icons/SoundOff"));
    // Unmuting past the switch shows that the icon follows the audio state itself, within a frame.
    audio().isMuted(false);
    RunFrames(1);
    EXPECT_EQ(On<Image>("SoundIcon").sprite(), Resources::Load<Sprite>("Icons/Sound"));
}

TEST_F(MenusTest, PrivacyButtonsShowOnlyToThoseConcerned) {
    OpenSettings();
    EXPECT_FALSE(CanTap("GdprButton"));
    app().ReplaceGdprAnalytics(GdprStatus::OptOut);
    app().isUserAffectedByCcpa(true);
    Back();
    EXPECT_FALSE(CanTap("GdprReminderButton")) << "it waits above the screen";
    Wait(5);
    EXPECT_TRUE(CanTap("GdprReminderButton"));
    app().areAdsDisabled(true);
    RunFrames();
    EXPECT_FALSE(CanTap("GdprReminderButton"));

    Tap("SettingsButton");
    Wait(SettleSeconds);
    EXPECT_TRUE(CanTap("GdprButton"));
}

TEST_F(MenusTest, EachWayOutOfThePopups) {
    const struct {
        const char *popup, *way;
        bool rated;
    } cases[] = {
        {"NoAdsPopup", "click OkButton", false},        {"NoAdsPopup", "back", false},
        {"NoInternetPopup", "click OkButton", false},   {"NoInternetPopup", "back", false},
        {"AppRatingPopup", "click BackButton", false},  {"AppRatingPopup", "back", false},
        {"AppRatingPopup", "click LaterButton", false}, {"AppRatingPopup", "click DeclineButton", true},
        {"AppRatingPopup", "click RateButton", true},
    };
    BootBare();
    for (const auto& [popup, way, rated] : cases) {
        // Without the reset, the true left by the decline case would let the rate case pass even
        // if its button stored nothing.
        app().isAppRated(false);
        Open(popup);
        SendLine(way);
        Wait(SettleSeconds);
        EXPECT_EQ(Modals(), Names{}) << popup << ", " << way;
        EXPECT_EQ(app().isAppRated(), rated) << popup << ", " << way;
    }
}

} // namespace

TEST_F(MenusTest, OpenedAtOnceAPopupWaitsForTheGameButNotPastTheConsentQuestion) {
    const struct {
        const char *country, *popup;
        Names modals;
    } cases[] = {
        {"JP", "ChestUnlockPopup", {"Plyfold MainMenu", "ChestUnlockPopup"}},
        {"JP", "SkinScreen", {"Plyfold MainMenu", "SkinScreen"}},
        {"DE", "GdprDetailsPopup", {"GdprPopup", "GdprDetailsPopup"}},
    };
    for (const auto& [country, popup, modals] : cases) {
        options.country = country;
        // A folder for each case, such as JP/SkinScreen, keeps one case's save out of the next.
        options.data = folder() / country / popup;
        Start();
        Send("open {}", popup);
        // Nothing waits between the command and this check, so the popup must already be open when
        // the command returns.
        EXPECT_EQ(Modals(), modals) << popup;
        Wait(SettleSeconds);
        EXPECT_EQ(Send("stats")["errors"], 0) << popup;
        Quit();
    }
}
