/*
 * Turns a press on one of three buttons into a result, a tracking event and a call to whoever
 * opened the popup. The trigger and the callback come from the component on the linked entity. The
 * view never asks the system's question itself: that is up to the callback.
 */
#include "platform/host/Application.h"
#include "platform/scene/ScriptFields.h"
#include "services/consentalert/DeferredReport.h"
#include "ui/presenters/ModalUiScreen.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiLabel.h"

/// "ConsentAlertPrePopup0" and "ConsentAlertPrePopup1": our own question, ahead of the system's, about tracking.
class ConsentAlertPrePopupView final : public ModalUiScreen {
    void Bind(Fields& fields) override { BIND(AllowButton, DenyButton, LaterButton, GameName); }

    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiScreen::Link(contexts, entity);
        GameName->Text(contexts.app.localization().value->ConsentAlertPopup1Header(Application::Name));
    }

    void AddListeners() override {
        using enum ConsentAlertPrePopupResult;
        OnClick(AllowButton, [this] { Answer(Allow, &TrackingService::TrackPreConsentAlertOk); });
        OnClick(DenyButton, [this] { Answer(Deny, &TrackingService::TrackPreConsentAlertCancel); });
        OnClick(LaterButton, [this] { Answer(Later, &TrackingService::TrackPreConsentAlertLater); });
    }

    // `report` is the `TrackingService` member that fits the button; it is called later, with the
    // question's trigger as its argument.
    template <class Report>
    void Answer(ConsentAlertPrePopupResult result, Report report) {
        Close();
        // Without the component there is neither a trigger to report nor a callback to run, so
        // closing is all that is left.
        if (!LinkedEntity().hasConsentAlertPrePopup())
            return;
        // A copy, so the trigger and the callback stay valid even if the callback changes or
        // destroys the entity.
        const ConsentAlertPrePopupComponent question = LinkedEntity().consentAlertPrePopup();
        ReportOnceServicesAreUp(contexts().app, report, question.Trigger);
        if (question.OnComplete)
            question.OnComplete(result);
    }

    Handle<UiButtonBase> AllowButton, DenyButton, LaterButton;
    Handle<UiLabel> GameName;
};

REGISTER_SCRIPT(ConsentAlertPrePopupView);
