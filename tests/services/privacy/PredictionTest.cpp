/*
 * Checks the value reported for conversion: one derived from the install day at the first start,
 * and later ones that a loopback server predicts after interstitials. The fixture points the app
 * at that server before the app boots; each test that needs a reply sets it, then counts an
 * interstitial and reads the log and the requests.
 */
#include "app/time/TimeService.h"
#include "services/ServicesTest.h"

namespace {

class PredictionTest : public ServicesTest {
protected:
    // The app fills in the placeholder itself; the replies are served under /v1/ltv, so it has to
    // become 1.
    PredictionTest() { Configure("App Config:LtvPredictionUrlPattern", server.Url("/v${api_version}/ltv")); }

    void Answer(LoopbackServer::Reply reply) { server.Serve("/v1/ltv", std::move(reply)); }

    void CountInterstitial(int number) {
        // Drops earlier lines, so that Logged counts only what this interstitial causes.
        logLines.clear();
        app().ReplaceTotalInterstitials(number);
        app().ReplaceInterstitial(TimeService::Instance().UtcNow());
        RunFrames(2);
    }

    LoopbackServer server;
};

TEST_F(PredictionTest, TheFirstSessionsValueIsTheInstallDayModuloFour) {
    // Five whole days and ten seconds make it day 5, and 5 modulo 4 is 1.
    options.clock = 5 * 86400 + 10;
    BootBare();
    EXPECT_THAT(logLines, testing::Contains("[INFO]  PrivacyService: UpdateConversionValue 1"));
    Quit();
    BootBare();
    EXPECT_EQ(Logged("UpdateConversionValue"), 1);
}

TEST_F(PredictionTest, OddInterstitialsAskAndOnlyAYoungInstallIsUpdated) {
    Answer({.body = R"({"predictedLtv": 0.5, "conversionValue": 9, "segment": 3})"});
    SeedSave({{"Tessaro.Ads.Ltv", 0.25f}});
    Boot();
    Wait(1);

    CountInterstitial(1);
    EXPECT_EQ(Logged("UpdateConversionValue 9"), 1);
    // An even count asks nothing, so the server must still have seen one request.
    CountInterstitial(2);
    ASSERT_EQ(server.requests().size(), 1u);
    const WebRequest request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_THAT(request.body,
                testing::StartsWith(R"({"gameBundleId":"org.plyfold.Plyfold","sessions":1,"idleCollects":0,)"));
    EXPECT_THAT(
        request.body,
        testing::EndsWith(R"("platform":"android","country":"JP","notificationPermission":true,"trackingLimited":true,)"
                          R"("firstOpenTime":1704067200,"secondsSinceInstall":1,"userLtv":0.25})"));

    // A day later the install is no longer young: the third interstitial still asks and its answer
    // is logged, but the value isn't updated.
    Send("clock {}", 24 * 3600);
    CountInterstitial(3);
    EXPECT_EQ(Logged("UpdateConversionValue 9"), 0);
    EXPECT_EQ(Logged("conversion_value: 9"), 1);
}

TEST_F(PredictionTest, NoRequestGoesWhileNoGameIsActive) {
    Answer({.body = R"({"predictedLtv": 0.5, "conversionValue": 9, "segment": 3})"});
    Boot();
    Send("option Unload");
    CountInterstitial(1);
    Wait(1);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(Logged("UpdateConversionValue 9"), 0);
}

TEST_F(PredictionTest, AFailingServerIsTriedThreeTimes) {
    Answer({.status = 503});
    BootBare();
    CountInterstitial(1);
    // Each pair is a further wait and the requests seen by then. The sums are 2.8, 3.2, 8.8, 9.2
    // and 49.2 seconds, so the second try comes after about 3 seconds, the third about 6 later,
    // and no fourth follows.
    for (const auto& [seconds, requests] : {std::pair{2.8, 1u}, {0.4, 2u}, {5.6, 2u}, {0.4, 3u}, {40.0, 3u}}) {
        Wait(seconds);
        EXPECT_EQ(server.requests().size(), requests);
    }
    EXPECT_EQ(Logged("conversion_value"), 0);
}

TEST_F(PredictionTest, AnAnswerThatIsNoObjectIsIgnored) {
    BootBare();
    // "[9]" and "null" are valid JSON and parse without an error, so the type of the result has to
    // be checked too.
    for (const char* body : {"", "<html>", "[9]", "null"}) {
        Answer({.body = body});
        CountInterstitial(1);
        EXPECT_EQ(Logged("not a JSON object"), 1) << body;
        EXPECT_EQ(Logged("conversion_value"), 0) << body;
    }
}

} // namespace
