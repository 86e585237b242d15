/*
 * Sends links and push messages to the app and checks that each is reported, and that it is
 * handled once if it has the required keys. A test processor logs the data it gets, and an
 * unhandled item stays in the app context until a later one replaces it.
 */
#include "services/ServicesTest.h"
#include "services/links/DynamicLinkProcessorSystem.h"
#include "services/links/NotificationDataProcessorSystem.h"

namespace {

using LinksTest = ServicesTest;

// The base is a parameter so that the same keys and log line serve both links and push messages.
template <class Base>
struct GiftProcessor final : Base {
    std::vector<std::string> RequiredKeys() const override { return {"gift", "from"}; }
    void Execute(Contexts&) override { Console::Log("Handled {}.", HttpUtility::ToString(this->Data)); }
};

TEST_F(LinksTest, EachLinkIsReportedAndHandledOnceIfItHasTheKeys) {
    BootBare();
    // Two equal systems are added on purpose: whichever runs first takes the link, so each link
    // must still be handled once, not twice.
    for (int twice = 0; twice < 2; ++twice)
        app().dynamicLinkSystems().value->Add<DynamicLinkProcessorSystem<GiftProcessor<AbstractDynamicLinkProcessor>>>(
            contexts());

    // Without "from" the link is reported but not handled, and it stays in the context.
    Send("link plyfold://open?gift=1&id=partial");
    EXPECT_EQ(Logged("linkId: partial"), 1);
    EXPECT_EQ(Logged("Handled"), 0);
    EXPECT_TRUE(app().hasDynamicLink());

    for (int sent = 1; sent <= 2; ++sent) {
        // The first gift wins over the second, %20 arrives as a space, and id is left out of the
        // data.
        Send("link plyfold://open?gift=a%20b&from=me&gift=2&id=promo");
        EXPECT_EQ(Logged("linkId: promo"), sent);
        EXPECT_EQ(Logged("Handled from=me&gift=a b."), sent);
        EXPECT_FALSE(app().hasDynamicLink());
    }
}

TEST_F(LinksTest, SoIsEachPushMessage) {
    BootBare();
    app()
        .notificationSystems()
        .value->Add<NotificationDataProcessorSystem<GiftProcessor<AbstractNotificationDataProcessor>>>(contexts());

    SendLine(R"(push {"gift": "1"})");
    EXPECT_TRUE(app().hasFirebaseMessagingMessage());
    SendLine(R"(push {"gift": "1", "from": "me", "id": "news"})");

    EXPECT_EQ(Logged("TrackNotificationOpen"), 2);
    EXPECT_EQ(Logged("messageId: news"), 1);
    EXPECT_EQ(Logged("Handled from=me&gift=1."), 1);
    EXPECT_FALSE(app().hasFirebaseMessagingMessage());
    EXPECT_THAT(app().firebaseMessagingToken().Value, Not(IsEmpty()));
}

TEST_F(LinksTest, ALinkThatOpensTheGameWaitsUntilTheGameListens) {
    options.country = "DE";
    options.url = "plyfold://open?level=12&id=promo";
    Start();
    WaitForModal("GdprPopup");
    Wait(2);
    // The consent form still holds the start, so the link must not even be reported yet.
    EXPECT_EQ(Logged("linkId"), 0);

    for (const char* row : {"AdvertisingButton", "AnalyticsButton", "AgeButton", "StartButton"})
        Tap(row);
    WaitUntil([] { return game().hasCompletedLevels() && game().completedLevels().Value == 12; }, "the link's level");
    EXPECT_EQ(Logged("linkId: promo"), 1);
    EXPECT_FALSE(app().hasDynamicLink());
}

} // namespace
