/*
 * Checks which tracking calls get through, what they carry and what is written to the log. The
 * first test swaps in two trackers of its own and reads what one of them heard. The other two keep
 * the app's trackers, and look at the requests that reach a local server or at the analytics
 * journal.
 */
#include "app/tracking/TrackingService.h"

#include "app/ads/AdService.h"
#include "harness/AppTest.h"
#include "support/JournalLines.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// Writes down the calls it overrides as short texts, in the order in which they arrive.
struct NotingTracker final : ITracker {
    void TrackLevelStart(int level, int shown, bool, Text type) override {
        heard.push_back(fmt::format("start {} {} {}", level, shown, type));
    }
    void TrackChallengeLevelUnlock(int level) override { heard.push_back(fmt::format("unlock {}", level)); }
    void TrackSkinUnlocked(Text, Text, int level) override { heard.push_back(fmt::format("skin {}", level)); }
    void TrackInterstitials10() override { heard.push_back("tenth"); }
    void TrackInterstitialShow(Text, int total, Text, double, Text, Text, Text) override {
        heard.push_back(fmt::format("show {}", total));
    }

    std::vector<std::string> heard;
};

struct ThrowingTracker final : ITracker {
    void TrackLevelStart(int, int, bool, Text) override { Fail("out of order"); }
};

class TrackingServiceTest : public AppTest {
protected:
    static TrackingService& tracking() { return TrackingService::Instance(); }

    /// Puts a facade without consent in the app's place.
    static std::vector<std::string>& UseOwnTrackers() {
        TrackingService::Trackers trackers;
        // The failing tracker stands first, so the other hears a level start only if the failure
        // is contained.
        trackers.push_back(std::make_unique<ThrowingTracker>());
        trackers.push_back(std::make_unique<NotingTracker>());
        // The list lives inside a tracker that the new instance owns, so the reference is good
        // only while that instance stays.
        return TrackingService::MakeInstance(contexts(), std::move(trackers)).GetTracker<NotingTracker>().heard;
    }
};

} // namespace

TEST_F(TrackingServiceTest, DeliversOnlyWithConsentAndPastAFailingTracker) {
    BootBare();
    const auto& heard = UseOwnTrackers();
    // Sent before consent, this call is dropped and not kept for later: no level 7 turns up in the
    // list below.
    tracking().TrackLevelStart(7, 7, false, "Normal");
    tracking().SetGdprConsent(true);
    // Levels count from 0 here and from 1 for the trackers, so 0 and 4 are heard as 1 and 5. The
    // skin's level below is passed on as it is.
    tracking().TrackLevelStart(0, 4, false, "Normal");
    tracking().TrackChallengeLevelUnlock(0);
    tracking().TrackSkinUnlocked("Ingredients", "3", 0);
    // The total passed on includes the ad being shown: 9 becomes 10 and also sets off the one-time
    // "tenth", while 10 becomes just 11.
    for (const int shown : {9, 10}) {
        app().ReplaceTotalInterstitials(shown);
        tracking().TrackInterstitialShow("", "", 0, "", "", "");
    }
    EXPECT_THAT(heard, ElementsAre("start 1 5 Normal", "unlock 1", "skin 0", "tenth", "show 10", "show 11"));
    // Once, not twice: the level start without consent did not reach the failing tracker.
    EXPECT_THAT(logLines, Contains(HasSubstr("TrackingService: out of order")).Times(1));
    EXPECT_THROW(tracking().GetTracker<ITracker>(), Error);
}

TEST_F(TrackingServiceTest, AClickIsCountedWithEscapedValuesAndAFailureHidesTheAdvertisingId) {
    LoopbackServer server;
    options.overrides.push_back(fmt::format(R"(Service Config:ClickUrl="{}")", server.Url()));
    BootBare();
    game().ReplaceCompletedLevels(12);
    // Left as they are, the `&` and `?` would break up the address. They have to arrive as %26 and
    // %3F.
    const XpromoEntry entry{.AndroidTracker = "a&b?c"};
    const std::string id = AdService::Instance().AdvertisingId();
    int completions = 0;

    tracking().TrackXpromo(entry, [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    // The completion waits for the request to end, and runs although the request fails.
    WaitUntil([&] { return completions == 1; });
    EXPECT_THAT(server.requests().at(0).url,
                AllOf(StartsWith("/a%26b%3Fc?campaign=xpromo&adgroup=org.plyfold.Plyfold_"),
                      EndsWith("&creative=12&gps_adid=" + id)));
    // The request carried the real advertising id, but the logged address shows only asterisks.
    EXPECT_THAT(logLines, Contains(AllOf(HasSubstr("Track and Run failed: "), EndsWith("&gps_adid=***"))));

    tracking().SetGdprConsent(false);
    // Without consent there is no request to wait for, so the completion runs within the call.
    tracking().TrackXpromo(entry, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    // Gives a stray request time to show itself before the count.
    RunFrames(2);
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(TrackingServiceTest, TheAnalyticsChoiceHoldsFromTheNextStart) {
    const auto rateEvents = [] {
        return std::ranges::count_if(JournalLines("engineAnalytics"), Matches(HasSubstr(R"("rate")")));
    };
    BootBare();
    app().ReplaceGdprAnalytics(GdprStatus::OptOut);
    RunFrames();
    // The choice was made during this run, so the event still goes out.
    tracking().TrackRate();
    EXPECT_EQ(rateEvents(), 1);

    Quit();
    // The check for DebugTracker is about the second run, so the lines of the first have to go.
    logLines.clear();
    BootBare();
    tracking().TrackRate();
    // The journal covers both runs, so an unchanged count means that the second rating was not
    // reported.
    EXPECT_EQ(rateEvents(), 1);
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("DebugTracker"))));
    EXPECT_THAT(JournalLines("engineAnalytics"), AllOf(Contains(StartsWith("resumeInitialization")).Times(1),
                                                       Contains(R"(setLimitUserTracking {"enabled":true})")));
}
