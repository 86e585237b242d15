/*
 * Shows the age, advertising and analytics switches as they were last stored and writes the
 * choices back when the player starts. The age switch alone decides whether the start button can
 * be pressed. After saving, the popup either raises the flag that lets start-up go on or hands
 * over to `GdprOptOutPopup`.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "platform/host/Application.h"
#include "platform/scene/ScriptFields.h"
#include "services/consent/ConsentChoicesPopup.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiLabel.h"

/// Asks for consent at the first start. Start-up waits for it, and it lets nobody on who has not confirmed their age.
class GdprPopup final : public ConsentChoicesPopup {
    void Bind(Fields& fields) override {
        ConsentChoicesPopup::Bind(fields);
        _age.Bind(fields, "Age");
        BIND(Title, StartButton, DetailsButton);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        ConsentChoicesPopup::Link(contexts, entity);
        AppContext& app = contexts.app;
        Title->Text(app.localization().value->GdprTitle(Application::Name));
        // Anything but an explicit opt-in shows as off, so a choice not yet made is never
        // presented as a yes.
        _advertising.Switch->SetIsToggled(app.gdprAdvertising().Value == GdprStatus::OptIn, false);
        _analytics.Switch->SetIsToggled(app.gdprAnalytics().Value == GdprStatus::OptIn, false);

        _age.Switch->AddToggleListener(linkScope(), [this](UiSwitch&) { EvaluateStart(); });
        _age.Switch->SetIsToggled(app.gdprAge().Value == GdprStatus::OptIn, false);
    }

    /// Back from an explanation, the button answers to the age switch as it is now.
    void Resume(Completion onComplete) override {
        ConsentChoicesPopup::Resume(std::move(onComplete));
        EvaluateStart();
    }

    void EvaluateStart() { StartButton->UiElement().IsEnabled(_age.Switch->IsToggled()); }

    void AddListeners() override {
        ConsentChoicesPopup::AddListeners();
        // The age row belongs to this popup and not to the base, so it is wired on its own.
        ConsentChoicesPopup::AddListeners(_age, "GdprPrivacyPolicyPopup");
        OpenOnClick(DetailsButton, "GdprDetailsPopup");
        OnClick(StartButton, [this] { Start(); });
    }

    void Start() {
        const bool consentsToAll = SaveChoices();
        // `_age` is this popup's own row, so its choice is stored here, beside what `SaveChoices`
        // stores.
        contexts().app.ReplaceGdprAge(_age.choice());
        Close();
        // Without full consent the flag stays unset here; the opt-out popup raises it when saved
        // with full consent, or else its confirmation screen does when confirmed.
        if (consentsToAll)
            contexts().app.isContinueWithGdprConsent(true);
        else
            ViewGameContextExtension::CreateAppPopup(contexts().game, "GdprOptOutPopup");
    }

    Row _age;
    Handle<UiLabel> Title;
    Handle<UiButtonBase> StartButton, DetailsButton;
};

REGISTER_SCRIPT(GdprPopup);
