// Where the player reviews the two choices, at the first start or from the menus.

#include "app/canvas/ViewGameContextExtension.h"
#include "app/tracking/TrackingService.h"
#include "services/consent/Consent.h"
#include "services/consent/ConsentChoicesPopup.h"
#include "services/consent/PrivacyPolicyLabels.h"
#include "ui/presenters/ModalUiScreen.h"

namespace {

void AnnounceChoices(AppContext& app) {
    app.isContinueWithGdprConsent(true);
    app.CreateEntity().isGdprConsentUpdated(true);
}

} // namespace

/// The two switches, the privacy policy, and the ways to ask for one's data or its deletion.
class GdprOptOutPopup final : public ConsentChoicesPopup {
    void Bind(Fields& fields) override {
        ConsentChoicesPopup::Bind(fields);
        _policy.Bind(fields);
        BIND(AccessDataButton, DeleteDataButton, SaveButton);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        ConsentChoicesPopup::Link(contexts, entity);
        _advertising.Switch->SetIsToggled(ShowsAsOn(contexts.app.gdprAdvertising().Value), false);
        _analytics.Switch->SetIsToggled(ShowsAsOn(contexts.app.gdprAnalytics().Value), false);
    }

    /// Under the CCPA a player is in until they opt out; anywhere else the switch shows only an explicit yes.
    bool ShowsAsOn(GdprStatus choice) const {
        return contexts().app.isUserAffectedByCcpa() ? choice != GdprStatus::OptOut : choice == GdprStatus::OptIn;
    }

    void Show(Completion onComplete) override { ConsentChoicesPopup::Show(_policy.FillThen(std::move(onComplete))); }

    void AddListeners() override {
        ConsentChoicesPopup::AddListeners();
        OpenOnClick(AccessDataButton, "GdprAccessDataPopup");
        OpenOnClick(DeleteDataButton, "GdprDeleteDataPopup");
        OnClick(SaveButton, [this] { Save(); });
    }

    void Save() {
        const bool consentsToAll = SaveChoices();
        Close();
        if (consentsToAll)
            AnnounceChoices(contexts().app);
        else
            ViewGameContextExtension::CreateAppScreen(contexts().game, "GdprOptOutConfirmationScreen");
    }

    PrivacyPolicyLabels _policy;
    Handle<UiButtonBase> AccessDataButton, DeleteDataButton, SaveButton;
};

/// "GdprOptOutConfirmationScreen": says what opting out means.
class GdprOptOutConfirmationScreenView final : public ModalUiScreen {
    void Bind(Fields& fields) override { BIND(GoBackButton, ConfirmButton); }

    void AddListeners() override {
        OnClick(GoBackButton, [this] { GoBack(); });
        OnClick(ConfirmButton, [this] { Confirm(); });
    }

    void GoBack() {
        Close();
        ViewGameContextExtension::CreateAppPopup(contexts().game, "GdprOptOutPopup");
    }

    void Confirm() {
        AppContext& app = contexts().app;
        TrackingService::Instance().TrackGdprOptOut(Consent::Advertising(app), Consent::Analytics(app));
        Close();
        AnnounceChoices(app);
    }

    Handle<UiButtonBase> GoBackButton, ConfirmButton;
};

REGISTER_SCRIPT(GdprOptOutPopup);
REGISTER_SCRIPT(GdprOptOutConfirmationScreenView);
