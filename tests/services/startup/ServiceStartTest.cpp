/*
 * Checks the start of the services under poor conditions and with changed settings: no network, no
 * backend, remote values that are good, broken or switched off, and credentials that must not show
 * up in the output. The simulated services take their state from JSON files in the data folder, so
 * tests write these before the start or fetch that uses them. Some tests then boot again to see
 * what was kept.
 */
#include "model/config/IAppConfig.h"
#include "model/config/ILevelConfig.h"
#include "platform/resources/TextAsset.h"
#include "platform/vendors/AnalyticsClient.h"
#include "services/ServicesTest.h"
#include "services/remote/RemoteConfigSystems.h"

namespace {

class ServiceStartTest : public ServicesTest {
protected:
    /// The shipped remote values with some of them changed, as the next fetch gets them.
    void Publish(const DriverAnswer& changes) {
        // Starts from the complete shipped set and overwrites only the named keys, so a fetch
        // still brings a value for each of the others.
        DriverAnswer values = DriverAnswer::parse(Resources::Load<TextAsset>("RemoteConfig")->text);
        values.update(changes);
        WriteDataFile("remote-config.json", values.dump());
    }

    static std::string Property(const std::string& name) {
        return AnalyticsClient::Instance().userProperties().at(name);
    }
};

TEST_F(ServiceStartTest, AFirstStartWithNoNetworkReachesTheMenuWithNoErrorLine) {
    WriteDataFile("services.json", R"({"networkClass": "offline"})");
    Start();
    WaitUntil([&] { return CanTap("PlayButton"); }, "the menu", 2);
    // The menu is already up; the long wait is there to catch error lines that come late.
    Wait(60);

    EXPECT_THAT(errorLines, IsEmpty());
    EXPECT_FALSE(config().hasRemoteConfig());
    EXPECT_EQ(app().reachability().Value, Reachability::None);
}

TEST_F(ServiceStartTest, TheGameStartsWithoutTheBackend) {
    WriteDataFile("services.json", R"({"backendAvailable": false})");
    Boot();

    EXPECT_EQ(Logged("Could not resolve all Firebase dependencies: Unavailable"), 2);
    EXPECT_THAT(JournalLines("remoteConfig"), IsEmpty());
}

TEST_F(ServiceStartTest, TheClientsAreKeptCurrent) {
    Configure("App Config:ABTest", "prices");
    Configure("App Config:ABGroup", "low");
    BootBare();
    RunFrames(2);
    // The name of the test becomes the name of the property, and the group its value.
    EXPECT_EQ(Property("prices"), "low");
    EXPECT_EQ(Property("ad_id"), app().adId().Value);
    EXPECT_EQ(Property("noads"), "false");
    EXPECT_THAT(JournalLines("attribution"), Contains(R"(addSessionCallbackParameter {"name":"game","value":"Test"})"));

    // A later change must reach the client too, within one frame.
    app().areAdsDisabled(true);
    RunFrames();
    EXPECT_EQ(Property("noads"), "true");
}

TEST_F(ServiceStartTest, AnEmptyTestNameSetsNoUserProperty) {
    Configure("App Config:ABTest", "");
    Configure("App Config:ABGroup", "low");
    BootBare();
    RunFrames(2);
    // The group is configured, so it would turn up as a value if a property had been made under
    // whatever name.
    EXPECT_THAT(AnalyticsClient::Instance().userProperties(), Not(Contains(testing::Pair(testing::_, "low"))));
    EXPECT_FALSE(AnalyticsClient::Instance().userProperties().contains(""));
}

TEST_F(ServiceStartTest, RemoteValuesReachEveryConfigurationAndOutlastTheNetwork) {
    Boot();
    // Read before the fetch: this value isn't among the changes, so it must come out the same
    // afterwards.
    const int authored = config().app().AdFreeSkips();
    Publish({{"App.AdFreeSeconds", 77}, {"Level.RatePopupLevelStart", 41}});
    const auto expectPublished = [&] {
        EXPECT_EQ(config().app().AdFreeSeconds(), 77);
        EXPECT_EQ(config().level().RatePopupLevelStart(), 41);
        EXPECT_EQ(config().app().AdFreeSkips(), authored);
    };

    InitializeFirebaseRemoteConfigSystem::FetchConfigs({}, {});
    Wait(0.1);
    expectPublished();

    Quit();
    // With the file gone, this start can get the published values only from what the app kept.
    std::filesystem::remove(options.data / "remote-config.json");
    Boot();
    expectPublished();
    // A key that the shipped values lack, or give another type, would have made one.
    EXPECT_THAT(errorLines, IsEmpty());

    Quit();
    // Switching remote values off must also put aside the kept ones, so the 77 is gone.
    Configure("App Config:UseRemoteConfig", false);
    Boot();
    EXPECT_NE(config().app().AdFreeSeconds(), 77);
}

TEST_F(ServiceStartTest, ARemoteValueThatIsNoObjectChangesNothing) {
    // An array and a number parse as JSON but aren't objects, while the other two don't parse at
    // all. None of them may change the configuration or write an error line.
    for (const char* text : {"[1, 2]", "<html>", "7", R"({"App.AdFreeSeconds": )"}) {
        WriteDataFile("remote-config.json", text);
        logLines.clear();
        BootBare();
        EXPECT_FALSE(config().hasRemoteConfig()) << text;
        EXPECT_GT(Logged("not a JSON object"), 0) << text;
        Quit();
    }
    EXPECT_THAT(errorLines, IsEmpty());
}

TEST_F(ServiceStartTest, NoCredentialIsLoggedOrJournalled) {
    Configure("Service Config:MaxSdkKey", "hush-sdk");
    Configure("Service Config:AdjustAppToken", "hush-token");
    Configure("Service Config:AdjustSecretInfo1", 918273645);
    Configure("Service Config:AdjustLogLevel", "Verbose");
    // The second text is cut off before its closing quote, so it can't be parsed. The message
    // about that must not repeat the text, as the key is in it.
    for (const char* remote : {R"({"App.GdprDeleteDataKey": "hush-api"})", R"({"App.GdprDeleteDataKey": "hush-api)"}) {
        WriteDataFile("remote-config.json", remote);
        Boot();
        Wait(1);
        // The first word begins the sdk key, the token and the remote key alike; the number is the
        // one secret set as an integer.
        for (const char* secret : {"hush", "918273645"}) {
            EXPECT_EQ(Logged(secret), 0);
            EXPECT_THAT(Journal::Text(), Not(HasSubstr(secret)));
        }
        Quit();
    }
}

} // namespace
