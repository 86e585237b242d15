// The counts that the app keeps of its own use, across runs of the game.
#include "harness/RewardTest.h"
#include "platform/storage/Settings.h"

namespace {

class CountsRunTest : public RewardTest {
protected:
    CountsRunTest() {
        // With no free skips and no lowest level, an interstitial is due after the first win.
        Set("App Config:AdFreeSkips", 0);
        Set("Plyfold LevelConfig:MinLevelForAds", 0);
    }
};

TEST_F(CountsRunTest, SessionsAndAdsAreCountedAcrossRestarts) {
    Win(4);
    WatchVideo("bonusButton");
    WaitForText("Bonus collected");
    Tap("ContinueButton");
    WaitUntil([this] { return Send("screen")["ad"] == true; }, "an interstitial");
    Tap("Close");
    WaitForBoard();
    Send("pause");
    // Ten seconds away are enough for the return to count as a new session: one for the start, two
    // after the resume, three after the restart below.
    Wait(10);
    Send("resume");
    RunFrames(2);
    EXPECT_EQ(app().totalSessions().Value, 2);

    Quit();
    Boot();
    EXPECT_EQ(app().totalSessions().Value, 3);
    EXPECT_FALSE(app().isFirstSession());
    EXPECT_EQ(app().totalInterstitials().Value, 1);
    EXPECT_EQ(app().totalRewardedVideos().Value, 1);
    // Read from the saved settings, as this run is no longer the first session.
    EXPECT_EQ(Settings::GetInt("Tessaro.Ads.TotalInterstitialsFirstSession"), 1);
    EXPECT_EQ(Settings::GetInt("Tessaro.Ads.TotalRewardedVideosFirstSession"), 1);
    EXPECT_GT(app().totalSessionLengthFirstSession().Value, 10);
    // Later sessions add to the total but not to the length of the first, so the total has to be
    // greater.
    EXPECT_GT(app().totalSessionLength().Value, app().totalSessionLengthFirstSession().Value);
}

} // namespace
