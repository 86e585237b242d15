// The consent popups that only tell something.

#include "platform/host/Application.h"
#include "services/consent/PrivacyPolicyLabels.h"
#include "ui/popups/NoticePopups.h"

/// "GdprDetailsPopup": what the data is used for.
class GdprDetailsPoppup final : public ModalUiPopup {
    void Bind(Fields& fields) override { BIND(Title, BackButton); }

    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiPopup::Link(contexts, entity);
        Title->Text(contexts.app.localization().value->GdprDetailsTitle(Application::Name));
    }

    void AddListeners() override {
        OnClick(BackButton, [this] { Close(); });
    }

    Handle<UiLabel> Title;
    Handle<UiButtonBase> BackButton;
};

class GdprPrivacyPolicyPopup final : public ModalUiPopup {
    void Bind(Fields& fields) override { _policy.Bind(fields); }
    void Show(Completion onComplete) override { ModalUiPopup::Show(_policy.FillThen(std::move(onComplete))); }

    PrivacyPolicyLabels _policy;
};

/// These two list who receives what.
class GdprAdvertisingPartnersPopup final : public ModalUiPopup {};
class GdprAnalyticsPartnersPopup final : public ModalUiPopup {};

/// A request about the player's data could not be sent.
class GdprFailPopup final : public NoticePopupView {};

REGISTER_SCRIPT(GdprDetailsPoppup);
REGISTER_SCRIPT(GdprPrivacyPolicyPopup);
REGISTER_SCRIPT(GdprAdvertisingPartnersPopup);
REGISTER_SCRIPT(GdprAnalyticsPartnersPopup);
REGISTER_SCRIPT(GdprFailPopup);
