/*
 * Requests the tracking alert and collects the answers its callback gets, to check that one comes
 * per request. A request made during the start is kept until the services are up. With the
 * pre-consent setting on, a popup of the app's own comes first, and only its AllowButton leads to
 * the system's question.
 */
#include "services/ServicesTest.h"

namespace {

class ConsentAlertTest : public ServicesTest {
protected:
    void Ask() {
        app().SetShowConsentAlert("menu", [this](TrackingAuthorizationStatus status) { answers.push_back(status); });
    }

    std::vector<TrackingAuthorizationStatus> answers;
};

TEST_F(ConsentAlertTest, AnEarlyAnswerIsReportedOnceTheServicesAreUp) {
    Start();
    Ask();
    WaitUntil([] { return app().isAppInitialized(); });

    EXPECT_THAT(answers, ElementsAre(TrackingAuthorizationStatus::Authorized));
    EXPECT_FALSE(app().hasShowConsentAlert());
    EXPECT_EQ(Logged("TrackConsentAlertShow: menu"), 1);
    EXPECT_EQ(Logged("TrackConsentAlertOk: menu"), 1);
}

TEST_F(ConsentAlertTest, OnlyAllowingOurPopupLeadsToTheSystemsQuestion) {
    struct Case {
        int type;
        const char *popup, *button;
        bool asks;
    };
    Configure("App Config:ConsentAlertShowPreConsent", true);
    // Type 7 brings up the same popup as type 0. Denying or postponing still gives the caller one
    // answer, but no tracking status is set.
    for (const Case& each :
         {Case{0, "ConsentAlertPrePopup0", "DenyButton", false}, Case{7, "ConsentAlertPrePopup0", "LaterButton", false},
          Case{1, "ConsentAlertPrePopup1", "AllowButton", true}}) {
        answers.clear();
        Configure("App Config:ConsentAlertPopupType", each.type);
        BootBare();
        Ask();
        WaitForModal(each.popup);
        Tap(each.button);
        Wait(SettleSeconds);

        EXPECT_EQ(answers.size(), 1u) << each.button;
        EXPECT_EQ(app().hasTrackingAuthorizationStatus(), each.asks) << each.button;
        EXPECT_THAT(Modals(), IsEmpty());
        Quit();
    }
}

} // namespace
