/*
 * Exercises the ad facade with the app running: when interstitials may appear, what a rewarded
 * video answers, how failed loads are retried and where the banner stands. Most tests boot, wait
 * for ads to load, move the clock and then request an ad through the fixture, which records every
 * answer in order. Counters, revenue and the disabled flag are also checked across restarts.
 * Failures are switched on in the simulated service behaviour, and the journal shows which
 * commands reached the ad client.
 */
#include "app/ads/AdService.h"
#include "harness/AppTest.h"
#include "platform/core/Time.h"
#include "platform/host/Frame.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/AdMediationClient.h"
#include "platform/vendors/ServiceBehaviour.h"
#include "services/ads/DebugAdProvider.h"
#include "support/JournalLines.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

/// The facade over the real provider and the test ads.
class AdsTest : public AppTest {
protected:
    // Set before any boot, since the app reads them as it starts. Interstitials wait 300 seconds
    // in the first session and 120 afterwards, and three skipped requests bring one forward.
    AdsTest() {
        options.overrides = {"App Config:FirstAdFreeSeconds=300", "App Config:AdFreeSeconds=120",
                             "App Config:AdFreeSkips=3"};
    }

    static AdService& ads() { return AdService::Instance(); }

    void BootWithAds() {
        // Returning earlier would let a request fail for lack of a loaded ad, which looks like a
        // refusal by the rules under test.
        BootBare();
        WaitUntil([] { return app().isRewardedVideoAvailable(); }, "ads to load");
    }

    void WaitForAd() {
        WaitUntil([this] { return Send("screen")["ad"] == true; }, "an ad");
    }

    void CloseAd() {
        Tap("Close");
        WaitUntil([] { return !app().isShowingAd(); }, "the ad to end");
        RunFrames(2);
    }

    /// Asks for one, sits through it if it comes, and tells whether it did.
    bool ShowsInterstitial() {
        int completions = 0;
        ads().ShowInterstitial(owner, "level_complete", [&] { ++completions; });
        // A refused request completes at once, inside the call, while an accepted one completes
        // after the ad has closed. No completion yet therefore means that an ad is coming.
        const bool shows = completions == 0;
        if (shows) {
            WaitForAd();
            CloseAd();
        }
        // On either path the caller must be answered exactly once, or a level would hang or go on
        // twice.
        EXPECT_EQ(completions, 1);
        return shows;
    }

    void RequestVideo() {
        // Each request leaves one word in the list: earned after a whole video, closed after one
        // cut short, failed when none could be shown. The callbacks are tied to the owner and fall
        // silent when it is reset.
        ads().ShowRewardedVideo(
            owner, "level_hint", [this](bool earned) { answers.push_back(earned ? "earned" : "closed"); },
            [this] { answers.push_back("failed"); });
    }

    void WatchVideo(double seconds) {
        RequestVideo();
        WaitForAd();
        Wait(seconds);
        CloseAd();
    }

    // Slightly more than the time that earns the reward, so that rounding of frame times cannot
    // spoil it.
    static constexpr double WholeVideo = AdMediationClient::RewardSeconds + 0.1;
    Scope owner;
    std::vector<std::string> answers;
};

} // namespace

TEST_F(AdsTest, InterstitialsWaitForTheClockAndLongerInTheFirstSession) {
    BootWithAds();
    // The seconds left before 300 absorb the little time that booting itself takes.
    Send("clock 298");
    EXPECT_FALSE(ShowsInterstitial());
    Send("clock 2");
    // Requested without the helper, because the clock has to move while the ad is open.
    ads().ShowInterstitial(owner, "level_complete");
    WaitForAd();
    // Had the clock run from the ad's opening, these 60 seconds and the next 119 would exceed the
    // 120 and the following request would be granted.
    Send("clock 60");
    CloseAd();
    Send("clock 119");
    EXPECT_FALSE(ShowsInterstitial()) << "the clock restarts when the ad has closed";
    Send("clock 1");
    EXPECT_TRUE(ShowsInterstitial());
    Send("clock 118");
    EXPECT_FALSE(ShowsInterstitial());
    WatchVideo(WholeVideo);
    EXPECT_FALSE(ShowsInterstitial()) << "a paid video restarts the clock";

    Quit();
    // No longer the first session, so 120 seconds are enough.
    BootWithAds();
    Send("clock 118");
    EXPECT_FALSE(ShowsInterstitial());
    Send("clock 2");
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdsTest, SkipsBringAnInterstitialForwardUnlessItIsBlocked) {
    BootWithAds();
    // The clock is not moved here: three refusals are counted and the fourth request is granted
    // because of them.
    for (const bool shows : {false, false, false, true})
        EXPECT_EQ(ShowsInterstitial(), shows);

    ads().Block(this);
    ads().Block(&answers);
    // Blocks are kept per key and not counted. Blocking twice with one key needs a single unblock,
    // and releasing the other key leaves this block standing.
    ads().Block(&answers);
    ads().Unblock(this);
    for (int request = 0; request < 4; ++request)
        EXPECT_FALSE(ShowsInterstitial());
    // A forced ad ignores the block. It also leaves the skips alone, so the four requests refused
    // meanwhile still stand.
    ads().ForceShowInterstitial(owner, "cheat");
    WaitForAd();
    CloseAd();
    EXPECT_EQ(app().skippedInterstitial().Value, 4);
    ads().Unblock(&answers);
    EXPECT_TRUE(ShowsInterstitial());
    // One was brought forward by skips, one was forced and one came after the block was lifted.
    EXPECT_EQ(app().totalInterstitials().Value, 3);
}

TEST_F(AdsTest, CountersSurviveARestartAndTheFirstSessionsStayPut) {
    for (int run = 0; run < 2; ++run) {
        BootWithAds();
        // Enough for the first session's longer wait as well as the later one.
        Send("clock 300");
        ASSERT_TRUE(ShowsInterstitial());
        WatchVideo(WholeVideo);
        Quit();
    }
    BootWithAds();
    EXPECT_EQ(app().totalInterstitials().Value, 2);
    EXPECT_EQ(app().totalRewardedVideos().Value, 2);
    EXPECT_EQ(Settings::GetInt("Tessaro.Ads.TotalInterstitialsFirstSession"), 1);
    EXPECT_EQ(Settings::GetInt("Tessaro.Ads.TotalRewardedVideosFirstSession"), 1);
    // Two runs with one interstitial and one video each make four ads that paid.
    EXPECT_NEAR(app().ltv().Value, 4 * ServiceBehaviour().revenue, 1e-6);
}

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedAndNeverCallsAnOwnerThatHasGone) {
    BootWithAds();
    WatchVideo(1);
    EXPECT_EQ(app().ltv().Value, 0);

    RequestVideo();
    EXPECT_TRUE(app().isAsyncLoading());
    WaitForText("Reward in 2 s");
    Shot("rewarded");
    RequestVideo(); // Refused, and must cost the running one nothing.
    WaitForText("Reward earned!");
    Send("back");
    Wait(1);
    // The popup comes from the refused second request and is still open, so the key did not close
    // it too.
    EXPECT_THAT(Modals(), ElementsAre("NoAdsPopup")) << "the back key went to the ad alone";
    EXPECT_FALSE(app().isAsyncLoading());

    RequestVideo();
    // The owner goes while its video is running. The video still counts, making two, but adds no
    // fourth answer.
    owner.Reset();
    WaitForText("Reward earned!");
    CloseAd();
    EXPECT_THAT(answers, ElementsAre("closed", "failed", "earned"));
    EXPECT_EQ(app().totalRewardedVideos().Value, 2);
}

TEST_F(AdsTest, AnAdThatFailsToShowAnswersOnceAndIsNotCounted) {
    BootWithAds();
    ServiceBehaviour::Instance().displayFails = true;
    ads().ForceShowInterstitial(owner, "cheat", [this] { answers.push_back("complete"); });
    Wait(1);
    // A failed interstitial completes silently, whereas a failed video tells the player through a
    // popup.
    EXPECT_THAT(Modals(), IsEmpty());
    RequestVideo();
    // Keeps a replacement from loading, so that no video is available at the end.
    ServiceBehaviour::Instance().noFill = true;
    Wait(5);
    EXPECT_THAT(answers, ElementsAre("complete", "failed"));
    EXPECT_THAT(Modals(), ElementsAre("NoAdsPopup"));
    EXPECT_FALSE(app().isShowingAd() || app().isAsyncLoading() || app().isRewardedVideoAvailable());
    EXPECT_EQ(app().totalInterstitials().Value + app().totalRewardedVideos().Value, 0);
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterAGrowingDelayThatNeverOverflows) {
    BootWithAds();
    std::vector<int> waits;
    double lastFailure = 0;
    AdMediationClient::Instance().events(AdKind::Rewarded).loadFailed.Add(owner, [&](AdError) {
        const double now = Time::Instance().unscaledTime;
        // The first failure only sets the starting point; each later one yields the time since the
        // one before. The added 0.01 keeps a wait that measures 3.999 from being cut to 3.
        if (const double before = std::exchange(lastFailure, now); before > 0)
            waits.push_back(static_cast<int>(now - before + 0.01));
    });
    const auto failUntil = [&](size_t count) {
        waits.clear();
        lastFailure = 0;
        ServiceBehaviour::Instance().noFill = true;
        // Uses up the loaded video, so that the load which follows is the first to fail.
        WatchVideo(0);
        // Long frames, to get through the waits quickly.
        for (int frame = 0; waits.size() < count && frame < 10'000; ++frame)
            Frame::Run(0.25f);
    };

    // Forty waits add up to 4 + 8 + 16 + 37 * 30 = 1138 seconds, well within the 2500 that 10,000
    // frames of 0.25 allow.
    failUntil(40);
    std::vector expected = {4, 8, 16};
    // The delay doubles until it is held at 30. So many repeats show that further doubling does
    // not upset it.
    expected.resize(40, 30);
    EXPECT_EQ(waits, expected);

    ServiceBehaviour::Instance().noFill = false;
    // The pending retry may still be a full 30 seconds away, hence the limit of 31.
    WaitUntil([] { return app().isRewardedVideoAvailable(); }, "a load to succeed", 31);
    failUntil(1);
    // A successful load resets the delay to its first value.
    EXPECT_THAT(waits, ElementsAre(4));
}

TEST_F(AdsTest, DisablingAdsTakesTheBannerAndInterstitialsButNotVideos) {
    BootWithAds();
    EXPECT_TRUE(CanTap("TestAdBanner"));
    app().areAdsDisabled(true);
    RunFrames(2);
    EXPECT_FALSE(CanTap("TestAdBanner"));

    // The flag has to survive the restart, and the banner must stay away from the start.
    Quit();
    BootWithAds();
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_EQ(app().skippedInterstitial().Value, 0) << "a refused request is no skip";
    // Far beyond either wait, so only the disabled flag can be what refuses the interstitial.
    Send("clock 1000");
    EXPECT_FALSE(CanTap("TestAdBanner"));
    EXPECT_FALSE(ShowsInterstitial());
    WatchVideo(WholeVideo);
    EXPECT_THAT(answers, ElementsAre("earned"));

    app().areAdsDisabled(false);
    RunFrames(2);
    EXPECT_TRUE(CanTap("TestAdBanner"));
}

TEST_F(AdsTest, TheBannerStandsWhereConfiguredAndOnlyAShownOneTakesAColour) {
    struct Case {
        const char *country, *position, *placement;
        int doNotSellChoices;
    };
    const std::vector<std::string> usual = options.overrides;
    for (const Case& each : {Case{"JP", "Bottom", "BottomCenter", 0}, Case{"US", "Top", "TopCenter", 1}}) {
        // The journal goes on across runs, so each case counts only the lines added after this
        // point.
        const size_t before = JournalLines("ads").size();
        // The commands of this run that begin with `part`.
        const auto journalled = [before](std::string_view part) {
            const std::vector<std::string> lines = JournalLines("ads");
            return std::count_if(lines.begin() + static_cast<ptrdiff_t>(before), lines.end(),
                                 [part](const std::string& line) { return line.starts_with(part); });
        };
        options.country = each.country;
        // Restored for each case, otherwise the previous banner position would remain in the list.
        options.overrides = usual;
        options.overrides.push_back(fmt::format(R"(Service Config:BannerPosition="{}")", each.position));
        BootWithAds();
        EXPECT_GT(journalled(fmt::format(R"(createBanner {{"adUnitId":"","position":"{}"}})", each.placement)), 0);
        // Only where a sale of the player's data can be refused is that choice passed on.
        EXPECT_EQ(journalled("setDoNotSell"), each.doNotSellChoices);

        ads().DestroyBanner();
        const ptrdiff_t coloured = journalled("setBannerBackgroundColor");
        ads().SetBannerBackgroundColor(Color::Red);
        EXPECT_EQ(journalled("setBannerBackgroundColor"), coloured) << "a destroyed banner takes no colour";
        Quit();
    }
}

TEST_F(AdsTest, TheDebuggerListsTheClientsStateAndCloses) {
    BootWithAds();
    AdMediationClient::Instance().ShowDebugger();
    RunFrames();
    EXPECT_TRUE(ShowsText("Consent: yes"));
    Shot("debugger");
    Tap("Close");
    RunFrames(2);
    EXPECT_FALSE(ShowsText("Consent: yes"));
}

TEST_F(AdsTest, TheDebugProviderLetsEveryAdSucceed) {
    BootBare();
    // Replaces the provider made at boot. Consent is given again, to the new instance.
    AdService::MakeInstance(contexts(), std::make_unique<DebugAdProvider>(contexts())).SetConsent();
    ads().ForceShowInterstitial(owner, "cheat");
    RequestVideo();
    Wait(1.5);
    EXPECT_THAT(answers, ElementsAre("earned"));
    EXPECT_EQ(app().totalInterstitials().Value, 1);
    // The test provider also needs time to load: the video just used is gone, and another is ready
    // two seconds later.
    EXPECT_FALSE(app().isRewardedVideoAvailable());
    Wait(2);
    EXPECT_TRUE(app().isRewardedVideoAvailable());
}
