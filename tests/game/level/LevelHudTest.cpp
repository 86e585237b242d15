/*
 * Drives the level screen's buttons and ads and checks what they do to the level in play. The
 * fixture watches a rewarded video for a chosen time or probes for an interstitial, and both close
 * the ad again so that the test can go on tapping.
 */
#include "app/ads/AdService.h"
#include "app/hosting/GameSwitcherService.h"
#include "game/level/LevelTest.h"
#include "harness/LevelEvents.h"

namespace {

class LevelHudTest : public LevelTest {
protected:
    // Closing after 0 seconds breaks the video off and earns nothing; 4 seconds are enough for the
    // reward.
    void WatchVideo(std::string_view button, double seconds) {
        Tap(button);
        WaitUntil([this] { return Send("screen")["ad"].get<bool>(); }, "the video");
        Wait(seconds);
        Tap("Close");
        Wait(1.5);
    }

    /// Closes the interstitial again, if one shows.
    bool ShowsInterstitial() {
        // The clock goes on by an hour first, so that time since an earlier ad does not decide the
        // answer.
        Send("clock 3600");
        AdService::Instance().ShowInterstitial(Lifetime::Forever(), "test");
        Wait(2);
        const bool shows = Send("screen")["ad"];
        if (shows)
            Tap("Close");
        Wait(2);
        return shows;
    }
};

TEST_F(LevelHudTest, ASkipTakesAWholeVideoAndIsNoWin) {
    Play();
    const auto events = LevelEvents::Record();
    WatchVideo("SkipButton", 0);
    EXPECT_TRUE(ShowsText("Level 1"));
    WatchVideo("SkipButton", 4);
    EXPECT_TRUE(ShowsText("Level 2"));
    EXPECT_TRUE(CanTap("SkipButton"));
    // The broken-off video leaves no event, and the whole one reports a skip in place of a
    // complete.
    EXPECT_THAT(*events, testing::ElementsAre("skip 1", "start 2"));
    EXPECT_EQ(gameState().totalLevelCompletes().Value, 0);
}

TEST_F(LevelHudTest, AHintHoldsForItsLevelAcrossARestart) {
    WriteAsset("templates/Plyfold BottomUiSkip.xml", R"(
        <Include template="BottomBar">
          <CustomBottomUiView bottomUiButtons="HintButton"/>
          <Include template="BottomBarButton" name="HintButton"><LevelHintView/></Include>
        </Include>)");
    Play();
    WatchVideo("HintButton", 4);
    EXPECT_TRUE(game().currentLevelMetaData().Data->Hint);
    // One start comes from Play and one from the restart that the hint brings.
    EXPECT_EQ(game().totalLevels().Value, 2) << "the level starts again";
    Quit();
    Play();
    Wait(1);
    EXPECT_FALSE(CanTap("HintButton"));
    LevelService::StartNextLevel();
    Wait(1);
    EXPECT_TRUE(CanTap("HintButton"));
    EXPECT_FALSE(Settings::HasKey("Game.Level.Hint"));
}

TEST_F(LevelHudTest, TheLabelAndTheBarFollowTheTypeOfLevel) {
    Play();
    game().ReplaceLevelType(LevelType::Stack);
    game().ReplaceCurrentLevel(2);
    Wait(1);
    EXPECT_TRUE(ShowsText("Stacking Level 3"));
    EXPECT_FALSE(CanTap("SkipButton"));
    Send("link plyfold://open?level=8");
    Wait(1);
    EXPECT_THAT(Texts(), testing::Contains("Level 9"));
    EXPECT_TRUE(CanTap("SkipButton"));
}

TEST_F(LevelHudTest, BeginnersSeeNoInterstitialsAndTheBlockEndsWithItsGame) {
    Play();
    GoTo(7);
    EXPECT_FALSE(ShowsInterstitial());
    GameSwitcherService::Instance().SwitchGame("Plyfold");
    Wait(1);
    // Level 7 is still a beginner's level and 8 is not; a block left over from the first game
    // would keep this ad away.
    GoTo(8);
    EXPECT_TRUE(ShowsInterstitial());
}

} // namespace
