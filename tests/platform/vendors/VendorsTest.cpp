/*
 * Checks the vendor clients through what they leave behind: journal lines by service, files in the
 * data folder and the console log. Start resets the process state, opens the test's folder and
 * starts the vendors, so calling it again within a test acts as a relaunch that finds the files
 * saved before. Requests are answered from Vendors::Update, which is why tests call it between
 * asking and looking.
 */
#include "platform/vendors/Vendors.h"

#include "platform/core/EngineRandom.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Journal.h"
#include "platform/vendors/AdMediationClient.h"
#include "platform/vendors/AnalyticsClient.h"
#include "platform/vendors/AttributionClient.h"
#include "platform/vendors/BackendClient.h"
#include "platform/vendors/CrashReportClient.h"
#include "platform/vendors/DeepLinkClient.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/EngineAnalyticsClient.h"
#include "platform/vendors/NotificationClient.h"
#include "platform/vendors/PushClient.h"
#include "platform/vendors/RemoteConfigClient.h"
#include "platform/vendors/ServiceBehaviour.h"
#include "platform/vendors/SocialClient.h"
#include "platform/vendors/StorePage.h"
#include "support/JournalLines.h"
#include "support/ProcessTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class VendorsTest : public ProcessTest {
protected:
    VendorsTest() { Start(); }

    // The folder has to be open before the vendors start, as they keep their saved state in it.
    void Start() {
        RestartProcess();
        DataFolder::Open(folder());
        // Each start has its own seed, 1 and then 2, so an id drawn afresh after a relaunch would
        // differ from the first one instead of matching by chance.
        EngineRandom::Seed(++_starts);
        Vendors::Start({});
    }

    // Covers the same five services as ReportEverywhere; a service added to one belongs in the
    // other too.
    static void SetCollection(bool enabled) {
        AnalyticsClient::Instance().SetCollectionEnabled(enabled);
        AttributionClient::Instance().SetEnabled(enabled);
        SocialClient::Instance().SetAutomaticEventLoggingEnabled(enabled);
        EngineAnalyticsClient::Instance().SetEnabled(enabled);
        CrashReportClient::Instance().SetCollectionEnabled(enabled);
    }

    void ReportEverywhere(const std::string& name) {
        // The key is given twice on purpose: parameters are a list of pairs, and both pairs have
        // to reach the journal in order.
        AnalyticsClient::Instance().LogEvent(name, {{"level", 1}, {"level", 2}});
        AttributionClient::Instance().TrackEvent(name);
        SocialClient::Instance().LogAppEvent(name, 0.5f);
        EngineAnalyticsClient::Instance().LogLevelEvent(name, 3);
        // Reporting through the boundary counts as a caught error, so it is announced first.
        ExpectCaughtErrors(1);
        ErrorBoundary::Report(Error(name));
    }

    const Lifetime always = Lifetime::Forever();

private:
    uint64_t _starts = 0;
};

} // namespace

TEST_F(VendorsTest, NothingIsReportedWhileCollectionIsOff) {
    AttributionClient::Instance().Start({});
    // Nobody has allowed or refused anything yet, and that has to count as off.
    ReportEverywhere("unasked");
    // Set too early but held back, not lost: in the expected journal it follows the line that
    // turns collection on.
    AnalyticsClient::Instance().SetUserProperty("coins", "5");
    SetCollection(false);
    ReportEverywhere("unasked");
    EXPECT_EQ(AttributionClient::Instance().deviceId(), "");
    SetCollection(true);
    ReportEverywhere("allowed");
    SetCollection(false);
    ReportEverywhere("unasked");
    AnalyticsClient::Instance().SetUserId("unasked");

    EXPECT_THAT(Journal::Text(), Not(HasSubstr("unasked")));
    EXPECT_THAT(JournalLines("analytics"),
                ElementsAre(HasSubstr("false"), HasSubstr("true"), R"(setUserProperty {"name":"coins","value":"5"})",
                            R"(logEvent {"name":"allowed","parameters":[["level",1],["level",2]]})",
                            HasSubstr("false")));
    for (const char* service : {"attribution", "social", "engineAnalytics"})
        EXPECT_THAT(JournalLines(service), testing::Contains(HasSubstr("allowed"))) << service;
    // One line, for the error reported while collection was on. The stamp is the epoch because the
    // clock has not been set in this test.
    EXPECT_EQ(DataFolder::Read("crashes.log"), "1970-01-01T00:00:00Z allowed\n");
}

// The same digits serve as every credential, as text and as numbers, so one search covers all the
// ways they could leak.
TEST_F(VendorsTest, CredentialsReachNeitherJournalNorLog) {
    WriteFile("remote-config.json", R"({"key": "777777"})");
    AdMediationClient::Instance().SetSdkKey("777777");
    // The client's own messages are passed to the console, which brings them into logLines and so
    // into the search.
    AttributionClient::Instance().Start({.appToken = "777777",
                                         .log = [](std::string_view line) { Console::Log("{}", line); },
                                         .secretId = 777777,
                                         .secretInfo = {777777}});
    RemoteConfigClient::Instance().SetDefaults({{"config", "777777"}}, always, [] {});
    RemoteConfigClient::Instance().Fetch({}, always, [](auto) {});
    RemoteConfigClient::Instance().Activate(always, [](bool) {});
    // Fetching and activating are answered here; without it the values would not yet have gone
    // through the client.
    Vendors::Update();
    EXPECT_THAT(Journal::Text() + testing::PrintToString(logLines), Not(HasSubstr("777777")));
}

TEST_F(VendorsTest, AnswersComeOnceOnALaterFrameToOwnersThatLive) {
    std::vector<std::string> heard;
    Scope gone;
    SocialClient::Instance().Initialize(gone, [&] { heard.emplace_back("gone"); });
    // The owner ends after asking but before the answer is due, so its callback must not run.
    gone.Reset();
    BackendClient::CheckDependencies(always, [&](DependencyStatus status) {
        heard.emplace_back(NameOf(status));
        // Asked from inside an answer, so it has to wait for the next update rather than join the
        // one in progress.
        SocialClient::Instance().Initialize(always, [&] { heard.emplace_back("social"); });
    });
    EXPECT_THAT(heard, ElementsAre());
    Vendors::Update();
    EXPECT_THAT(heard, ElementsAre("Available"));
    Vendors::Update();
    // One update more than needed, to show that no answer is repeated.
    Vendors::Update();
    EXPECT_THAT(heard, ElementsAre("Available", "social"));
}

TEST_F(VendorsTest, IdsDifferFromEachOtherAndAreKept) {
    // Gathers the device id and the advertising id in a set. Were they equal, it would hold one
    // entry and the last check, which wants two, would fail.
    const auto ids = [&] {
        std::set<std::string> all{Device::Instance().uniqueId()};
        Device::Instance().RequestAdvertisingId(always, [&](const std::string& id) { all.insert(id); });
        // Has to run before the lambda returns, because the callback writes to a local by
        // reference.
        Vendors::Update();
        return all;
    };
    // A saved id of the wrong type must not be taken over: both ids still come out 36 characters
    // long.
    WriteFile("ids.json", R"({"device": 5})");
    const auto first = ids();
    Start();
    EXPECT_EQ(ids(), first);
    EXPECT_THAT(first, ElementsAre(testing::SizeIs(36), testing::SizeIs(36)));
}

TEST_F(VendorsTest, TheBehaviourFileIsFollowedAndItsMistakesAreHarmless) {
    const ServiceBehaviour& behaviour = ServiceBehaviour::Instance();
    // Two good entries around a bad one: the text given for the revenue must spoil neither of its
    // neighbours.
    WriteFile("services.json", R"({"noFill": true, "revenue": "much", "networkClass": "data"})");
    Vendors::Update();
    // The file is unchanged on this second update, so its mistake must not be logged again; the
    // log below holds one line about the revenue.
    Vendors::Update();
    EXPECT_TRUE(behaviour.noFill);
    EXPECT_EQ(behaviour.revenue, ServiceBehaviour().revenue);
    EXPECT_EQ(Device::Instance().networkClass(), NetworkClass::CarrierData);
    // The value is cut short on the second line, which the log has to name. A file that cannot be
    // parsed puts noFill back to its default instead of keeping the last good value.
    WriteFile("services.json", "{\n\"noFill\": tru }");
    Vendors::Update();
    EXPECT_FALSE(behaviour.noFill);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("\"revenue\""), HasSubstr("services.json:2:")));
}

TEST_F(VendorsTest, RemoteConfigIsFetchedThenActivatedThenKept) {
    const auto fetch = [&] {
        bool fetched = false;
        // The callback's argument is empty on success and holds the failure otherwise.
        RemoteConfigClient::Instance().Fetch({}, always, [&](auto failure) { fetched = !failure; });
        Vendors::Update();
        return fetched;
    };
    RemoteConfigClient::Instance().SetDefaults({{"config", "default"}}, always, [] {});
    EXPECT_FALSE(fetch());
    // The file need not be JSON: its whole text becomes the value of "config".
    const auto offered = WriteFile("remote-config.json", "offered");
    EXPECT_TRUE(fetch());
    // A fetched value waits for activation, so the default still holds.
    EXPECT_EQ(RemoteConfigClient::Instance().ActiveText("config"), "default");
    RemoteConfigClient::Instance().Activate(always, [](bool changed) { EXPECT_TRUE(changed); });
    Vendors::Update();

    // With the file gone and no defaults set after the restart, "offered" can only come from what
    // activation saved.
    std::filesystem::remove(offered);
    Start();
    EXPECT_FALSE(fetch());
    EXPECT_EQ(RemoteConfigClient::Instance().ActiveText("config"), "offered");
}

TEST_F(VendorsTest, LinksAndMessagesWaitForAListenerAndComeOneAFrame) {
    DeepLinkClient::Instance().Deliver("a");
    DeepLinkClient::Instance().Deliver("b");
    // A message has to be an object, so an array is turned away.
    EXPECT_FALSE(PushClient::Instance().DeliverJson("[1]"));
    // A field at the top level counts as data as well as one inside "data", and the number 7 is
    // handed on as the text "7".
    EXPECT_TRUE(PushClient::Instance().DeliverJson(R"({"id": 7})"));
    EXPECT_TRUE(PushClient::Instance().DeliverJson(R"({"data": {"id": "x"}})"));
    // An update with no listener must leave both queues as they are.
    Vendors::Update();

    std::string heard;
    DeepLinkClient::Instance().linkReceived().Add(always, [&](const std::string& url) { heard += url; });
    PushClient::Instance().messageReceived().Add(always, [&](const PushMessage& m) { heard += m.Data.at("id"); });
    // The first update delivers "a" and 7, the second "b" and "x", and the third has nothing left.
    // Within a frame the link comes before the message.
    for (const char* expected : {"a7", "a7bx", "a7bx"}) {
        Vendors::Update();
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(VendorsTest, TheScheduleIsKeptAndEachNotificationShowsOnceWhenDue) {
    const DateTime start = Time::Instance().utcNow;
    // Sets the clock to a moment after the start, updates as a paused game does, and returns the
    // journal's lines about notifications shown.
    const auto shownAfter = [&](double seconds) {
        // Delivery times are local, an hour ahead of UTC here: start + 3610 s falls due 10 s after
        // the start, so nothing shows at 9 s.
        Time::Instance().utcOffset = TimeSpan::FromSeconds(3600);
        Time::Instance().utcNow = start.AddSeconds(seconds);
        Vendors::UpdatePaused();
        auto lines = JournalLines("notifications");
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("show"); });
        return lines;
    };
    NotificationClient::Instance().Schedule({.Id = 1, .Title = "replaced"});
    // The same id as the one before, which it replaces.
    NotificationClient::Instance().Schedule({.Id = 1, .Title = "due", .DeliveryTime = start.AddSeconds(3610)});
    NotificationClient::Instance().Schedule({.Title = "forbidden", .DeliveryTime = start.AddSeconds(3700)});
    NotificationClient::Instance().Schedule({.Id = 2, .Title = "cancelled"});
    Start();
    // Cancelled after the restart, so it must have been read back from the saved schedule.
    NotificationClient::Instance().Cancel(2);
    EXPECT_THAT(shownAfter(9), ElementsAre());
    EXPECT_THAT(shownAfter(10), ElementsAre(HasSubstr("due")));
    Start();
    EXPECT_EQ(shownAfter(11).size(), 1u);
    ServiceBehaviour::Instance().notificationsAllowed = false;
    // The third one was due at 100 s, but notifications are no longer allowed, so the count stays
    // at one.
    EXPECT_EQ(shownAfter(1000).size(), 1u);

    // Neither a bare number nor an entry whose id is text can be used; both are left out and the
    // start goes on.
    WriteFile("notifications.json", R"({"scheduled": [5, {"id": "x"}]})");
    Start();
    EXPECT_TRUE(NotificationClient::Instance().scheduled().empty());
}

TEST_F(VendorsTest, CountryAndLanguageComeFromTheLocaleUnlessGiven) {
    // Copied, since a later setenv may invalidate the pointer that getenv returned.
    const std::string before = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    // Each expectation is the country, a space and the language, so a locale without a country
    // starts with the space. The encoding and the "@euro" part are cut off, and "ast" is not
    // mistaken for a language with a shorter code.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "AT German"},   {"zh_TW", "TW ChineseTraditional"},
        {"nb_NO@euro", "NO Norwegian"}, {"fr", " French"},
        {"C.UTF-8", " English"},        {"ast_ES", "ES Unknown"}};
    for (const auto& [locale, expected] : cases) {
        setenv("LC_ALL", locale, 1);
        // A new Device for each case, so that it reads the locale just set.
        EXPECT_EQ(Device().country() + " " + Device().language(), expected);
    }
    setenv("LC_ALL", before.c_str(), 1);
    // Given values win over the locale, and the country is put in capitals.
    Vendors::Start({.country = "de", .language = "Spanish"});
    EXPECT_EQ(Device::Instance().country() + " " + Device::Instance().language(), "DE Spanish");
}

TEST_F(VendorsTest, AStorePageOpensOnlyWithAPatternAndAnIdCannotLeaveItsPlace) {
    // No pattern is set yet, so this must leave no line in the journal.
    StorePage::Open("a");
    StorePage::SetUrlPattern("https://store.test/?id={0}");
    // The ampersand would otherwise begin a new query parameter; it becomes %26 and the backslash
    // %5C, so all of the id stays within its place.
    StorePage::Open("a&b\\1");
    EXPECT_THAT(JournalLines("url"), ElementsAre(R"(open {"url":"https://store.test/?id=a%26b%5C1"})"));
}
