/*
 * Drives the consent popups, the stored choices and the forms for a player's data through the
 * running app, and compares the settings, the journals of the vendor clients and the requests at a
 * loopback server. Country, seeds and configuration are set before the start, which acts on them;
 * then buttons are tapped by name. A stored 1 goes with a yes, 2 with a no or a form still
 * unanswered, and 0 with a player who was not asked. Several tests quit and boot again, because
 * what matters there is what the next start makes of the stored values.
 */
#include "platform/canvas/InputField.h"
#include "platform/scene/Scenes.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/LaterAnswers.h"
#include "services/ServicesTest.h"
#include "ui/widgets/UiSwitch.h"

namespace {

constexpr char AdvertisingChoice[] = "Tessaro.Gdpr.Consent.Advertising";
constexpr char AnalyticsChoice[] = "Tessaro.Gdpr.Consent.Analytics";
constexpr char AgeChoice[] = "Tessaro.Gdpr.Consent.Age";

class ConsentTest : public ServicesTest {
protected:
    // The order is advertising, analytics, age, and the ElementsAre checks depend on it. A missing
    // key reads as -1, so it can't pass for a stored 0.
    static std::vector<int> SavedChoices() {
        return {Settings::GetInt(AdvertisingChoice, -1), Settings::GetInt(AnalyticsChoice, -1),
                Settings::GetInt(AgeChoice, -1)};
    }

    // Expects the form with its switches off: a tap toggles, so a row is tapped only for a yes,
    // and StartButton stays locked until the age is tapped. A no to either question leads on to a
    // second step; (true, false) ends with SaveButton and ConfirmButton, while (true, true) skips
    // both.
    void AnswerFirstPopup(bool advertising, bool analytics) {
        if (advertising)
            Tap("AdvertisingButton");
        if (analytics)
            Tap("AnalyticsButton");
        Tap("AgeButton");
        Tap("StartButton");
        if (!advertising || !analytics) {
            Tap("SaveButton");
            Tap("ConfirmButton");
        }
        // The popup holds the start, so the services come up only after the answer; callers read
        // the journals right after this.
        WaitUntil([] { return app().isAppInitialized(); });
    }

    static void Fill(std::string_view field, std::string_view text) {
        for (const Handle<InputField>& input : Scenes::FindAll<InputField>())
            if (input->gameObject().name() == field)
                input->text(text);
    }
};

TEST_F(ConsentTest, ThePopupHoldsTheStartUntilTheAgeIsConfirmed) {
    options.country = "DE";
    Start();
    Wait(5);
    // The back key must not dismiss the form, or the start could go on without an answer.
    Send("back");
    Wait(SettleSeconds);

    EXPECT_THAT(Modals(), ElementsAre("GdprPopup"));
    // The open form already has 2 stored for each choice, the same value that a refusal leaves.
    EXPECT_THAT(SavedChoices(), ElementsAre(2, 2, 2));
    for (const char* service : {"analytics", "attribution", "social", "ads"})
        EXPECT_THAT(JournalLines(service), IsEmpty()) << service;

    EXPECT_FALSE(CanTap("StartButton"));
    Tap("AgeButton");
    Tap("AgeDetailsButton");
    WaitForText("Your rights");
    Wait(SettleSeconds);
    // Here the back key closes only the page of details. That StartButton can be tapped again also
    // shows that the age tap made before survived the visit.
    Send("back");
    WaitUntil([&] { return CanTap("StartButton"); });
    // A second tap takes the age back, and the start locks again.
    Tap("AgeButton");
    EXPECT_FALSE(CanTap("StartButton"));
}

// The window runs the frames of the start back to back while answers are queued; once the form waits for the player,
// none may be left queued, or it would draw as fast as it can. Beneath a page of its details nothing moves.
TEST_F(ConsentTest, WhileThePopupWaitsNoAnswerIsQueuedAndItsDetailsStandStill) {
    options.country = "DE";
    Start();
    WaitForModal("GdprPopup");
    // The opening of the popup has to be over first, so that the frames below sample only the
    // waiting form.
    Wait(SettleSeconds);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        ASSERT_FALSE(LaterAnswers::Waiting()) << "after frame " << frame;
    }

    Tap("DetailsButton");
    Wait(SettleSeconds);
    const Picture first = Shot("consent-details");
    Wait(0.5);
    EXPECT_TRUE(Shot("consent-details").pixels == first.pixels);
}

TEST_F(ConsentTest, APlayerWhoMovesIntoTheRulesIsAskedWithEverySwitchOff) {
    // Zeros are what a start outside these rules leaves, as the test for the US shows, so this
    // save belongs to someone who has played elsewhere. Unlike on a fresh start, they stay 0 while
    // the form is open.
    SeedSave({{AdvertisingChoice, 0}, {AnalyticsChoice, 0}, {AgeChoice, 0}});
    options.country = "DE";
    Start();
    WaitForModal("GdprPopup");
    Wait(SettleSeconds);

    std::vector<bool> shown;
    for (const Handle<UiSwitch>& each : Scenes::FindAll<UiSwitch>())
        shown.push_back(each->IsToggled());
    EXPECT_THAT(shown, ElementsAre(false, false, false));
    EXPECT_THAT(SavedChoices(), ElementsAre(0, 0, 0));
    EXPECT_FALSE(app().isContinueWithGdprConsent());
}

// The pair is the answer on advertising, then on analytics. Combining two Bool generators runs the
// test for all four pairs.
class ConsentChoiceTest : public ConsentTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(ConsentChoiceTest, ReachesEveryClientAsGivenAndIsNotAskedAgain) {
    const auto [advertising, analytics] = GetParam();
    // Builds a journal line such as setCollectionEnabled {"enabled":true}. The doubled braces are
    // how fmt writes literal ones.
    const auto switched = [](std::string_view op, bool on) { return fmt::format(R"({} {{"enabled":{}}})", op, on); };
    options.country = "DE";
    Start();
    AnswerFirstPopup(advertising, analytics);
    Wait(2);

    // The pair (true, false) gives 1, 2, 1. The age is 1 in all four runs because the helper
    // always confirms it.
    EXPECT_THAT(SavedChoices(), ElementsAre(advertising ? 1 : 2, analytics ? 1 : 2, 1));
    // The analytics answer steers collection, crash reports, attribution and the social event log;
    // the advertising answer steers partner sharing, the data processing options and the consent
    // passed to ads.
    EXPECT_THAT(JournalLines("analytics"), Contains(switched("setCollectionEnabled", analytics)));
    EXPECT_THAT(JournalLines("crashReports"), ElementsAre(switched("setCollectionEnabled", analytics)));
    // Position matters: the enabled switch must be the first line, and a refusal of advertising
    // must follow it directly as the second.
    EXPECT_EQ(JournalLines("attribution").at(0), switched("setEnabled", analytics));
    EXPECT_EQ(JournalLines("attribution").at(1).starts_with("disablePartnerSharing"), !advertising);
    EXPECT_THAT(JournalLines("social"), Contains(switched("setAutomaticEventLoggingEnabled", analytics)));
    EXPECT_THAT(JournalLines("social"), Contains(switched("setAdvertiserIdCollectionEnabled", analytics)));
    EXPECT_THAT(JournalLines("social"),
                Contains(fmt::format(R"(setDataProcessingOptions {{"options":"{}"}})", advertising ? "" : "LDU")));
    EXPECT_THAT(JournalLines("ads"), Contains(switched("setHasUserConsent", advertising)));
    EXPECT_EQ(JournalledEvents() > 0, analytics);

    Quit();
    Boot();
    EXPECT_THAT(Modals(), Not(Contains("GdprPopup")));
}

INSTANTIATE_TEST_SUITE_P(Each, ConsentChoiceTest, testing::Combine(testing::Bool(), testing::Bool()));

TEST_F(ConsentTest, AnOptOutSilencesAnalyticsFromTheNextStart) {
    options.country = "US";
    Boot();
    // This start asks nothing, so the choices stay 0 until the opt-out popup is saved.
    EXPECT_THAT(SavedChoices(), ElementsAre(0, 0, 0));
    Open("GdprOptOutPopup");
    Tap("AnalyticsButton"); // Under the CCPA both switches start on.
    Tap("SaveButton");
    // Leaves the confirmation for the form, so saving has to be tapped again to reach
    // ConfirmButton. The analytics switch must still be off by then, as the stored 2 shows.
    Tap("GoBackButton");
    Tap("SaveButton");
    Tap("ConfirmButton");
    RunFrames();
    EXPECT_THAT(SavedChoices(), ElementsAre(1, 2, 0));
    EXPECT_EQ(Logged("TrackGdprOptOut advertising True, analytics False"), 1);
    EXPECT_EQ(app().GetGroup(AppMatcher::GdprConsentUpdated).count(), 1);

    Restart();
    // A count above zero proves that the journal did take events before the opt-out. Playing,
    // following a link, pausing and resuming must then add none.
    const ptrdiff_t before = JournalledEvents();
    ASSERT_GT(before, 0);
    Tap("PlayButton");
    Send("link plyfold://open?id=promo");
    Send("pause");
    Send("resume");
    Wait(3);
    EXPECT_EQ(JournalledEvents(), before);
}

TEST_F(ConsentTest, TheOlderSingleChoiceIsCarriedOverOnlyWhenItWasConsent) {
    options.country = "DE";
    // Each pair holds the old value and the one expected for all three choices: an old 1 becomes
    // 2, and an old 2 becomes 1.
    for (const auto& [legacy, expected] : {std::pair{1, 2}, {2, 1}}) {
        SeedSave({{"Tessaro.Gdpr.Consent", legacy}});
        Start();
        EXPECT_THAT(SavedChoices(), testing::Each(expected));
        // With the old key gone, a later start has nothing left to convert.
        EXPECT_FALSE(Settings::HasKey("Tessaro.Gdpr.Consent"));
        Quit();
    }
}

TEST_F(ConsentTest, TheDebugKeyAppliesBothRulesAnywhere) {
    // No country is set, so both the popup and the CCPA flag must come from this key.
    SeedSave({{"Cheats.Gdpr.ForceGdprPopup", 1}});
    Start();
    WaitForModal("GdprPopup");
    EXPECT_TRUE(app().isUserAffectedByCcpa());
}

TEST_F(ConsentTest, ThePreTrackingFlagIsDecidedOnce) {
    BootBare();
    EXPECT_FALSE(app().preAttUser().Value);
    Quit();
    BootBare();
    EXPECT_FALSE(app().preAttUser().Value);
    // The second start repeated the stored decision. With only this key removed, the next start
    // decides afresh, and on a save that has been used before it comes out true.
    Settings::DeleteKey("Tessaro.IsPreAttUser");
    Quit();
    BootBare();
    EXPECT_TRUE(app().preAttUser().Value);
}

TEST_F(ConsentTest, DeletionNeedsAPlausibleAddressAndAnAdvertisingId) {
    BootBare();
    Open("GdprDeleteDataPopup");
    for (const auto& [email, valid] : {std::pair{"", false},
                                       {"a@b.1", false},
                                       {"ab.c", false},
                                       {"@b.c", false},
                                       {"a@.c", false},
                                       {"a@b.", false},
                                       {"@@b.c!", true},
                                       {"a@b.c", true}}) {
        Fill("EmailInputLabel", email);
        EXPECT_EQ(CanTap("SendRequestButton"), valid) << email;
    }
    // The loop ended on a valid address, so the advertising id alone decides about the button from
    // here on.
    Fill("AdvertisingIdLabel", "");
    EXPECT_FALSE(CanTap("SendRequestButton"));
    Fill("AdvertisingIdLabel", "id");
    EXPECT_TRUE(CanTap("SendRequestButton"));
}

TEST_F(ConsentTest, AFailedDeletionCanBeSentAgain) {
    LoopbackServer server;
    server.Serve("/delete", {.status = 500});
    Configure("App Config:GdprDeleteDataUrl", server.Url("/delete"));
    Configure("App Config:GdprDeleteDataKey", "key-of-ours");
    BootBare();
    Open("GdprDeleteDataPopup");
    Tap("EmailInputLabel");
    // Typed through the keyboard, quotes included, so that the body below has to escape them.
    Send(R"(type "me"@example.org)");
    Fill("AdvertisingIdLabel", "ad-id");

    Tap("SendRequestButton");
    WaitForModal("GdprFailPopup");
    // The loading state must end with the failure, since the same form is sent again below.
    EXPECT_FALSE(app().isAsyncLoading());
    Tap("OkButton");
    // Replaces the failing reply; the form and its text have stayed open beneath the failure
    // popup.
    server.Serve("/delete", {});
    Tap("SendRequestButton");
    WaitUntil([&] { return Modals().empty(); });

    ASSERT_EQ(server.requests().size(), 2u);
    const WebRequest request = server.requests().back();
    EXPECT_EQ(request.method, "DELETE");
    // Compared as text, so the order of the keys and the escaped quotes count as well.
    EXPECT_EQ(request.body, R"({"EmailAddress":"\"me\"@example.org","Idfv":")" + Device::Instance().uniqueId() +
                                R"(","AdvertisingId":"ad-id"})");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.headers.at("x-api-key"), "key-of-ours");
    EXPECT_EQ(request.headers.at("x-api-version"), "1");
    EXPECT_EQ(Logged("delete_my_data Value: fail"), 1);
    EXPECT_EQ(Logged("delete_my_data Value: success"), 1);
    EXPECT_EQ(Logged("key-of-ours"), 0);
}

TEST_F(ConsentTest, AStalledDeletionFailsOnceTheWebClientGivesUp) {
    LoopbackServer server;
    server.Serve("/delete", {.stalls = true});
    Configure("App Config:GdprDeleteDataUrl", server.Url("/delete"));
    BootBare();
    Open("GdprDeleteDataPopup");
    Fill("EmailInputLabel", "me@example.org");
    Tap("SendRequestButton");
    // Has to be checked before the next RunFrames, which doesn't return until the request has
    // failed.
    EXPECT_TRUE(app().isAsyncLoading());

    // Each frame waits for the request in real time, so this one takes the whole time-out.
    RunFrames();
    Wait(SettleSeconds);
    EXPECT_FALSE(app().isAsyncLoading());
    EXPECT_THAT(Modals(), ElementsAre("GdprDeleteDataPopup", "GdprFailPopup"));
    EXPECT_EQ(Logged("delete_my_data Value: fail"), 1);
}

TEST_F(ConsentTest, AskingForOnesDataOpensAMailWhenThereIsAnAddress) {
    const auto ask = [&] {
        BootBare();
        Open("GdprAccessDataPopup");
        EXPECT_FALSE(CanTap("SendRequestButton"));
        // Put into a mailto link as it stands, this text would add a bcc field; the last check
        // wants it percent-encoded. Unlike the deletion form, this one takes text without an @.
        Fill("EmailInputLabel", "x&bcc=y");
        Tap("SendRequestButton");
        Wait(SettleSeconds);
    };
    // The first round runs before an address is configured and must end in the failure popup
    // without opening a link.
    ask();
    EXPECT_THAT(Modals(), ElementsAre("GdprAccessDataPopup", "GdprFailPopup"));
    EXPECT_THAT(JournalLines("url"), IsEmpty());

    Quit();
    Configure("Service Config:DataRequestAddress", "privacy@example.org");
    ask();
    EXPECT_THAT(Modals(), IsEmpty());
    EXPECT_THAT(JournalLines("url"), ElementsAre(AllOf(HasSubstr("mailto:privacy@example.org?subject=Plyfold%3A%20"),
                                                       HasSubstr("x%26bcc%3Dy"))));
}

} // namespace
