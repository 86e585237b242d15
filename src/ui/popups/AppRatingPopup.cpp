#include "app/rating/AppRating.h"
#include "platform/scene/ScriptFields.h"
#include "ui/presenters/ModalUiPopup.h"
#include "ui/widgets/UiButton.h"

/// Asks for a rating. Only "later" lets it be asked again.
class AppRatingPopup final : public ModalUiPopup {
    void Bind(Fields& fields) override { BIND(RateButton, LaterButton, DeclineButton); }

    void AddListeners() override {
        OnClick(RateButton, [this] { Accept(); });
        OnClick(LaterButton, [this] { Later(); });
        OnClick(DeclineButton, [this] { Decline(); });
    }

    void Accept() {
        AppRating::Rate();
        Close();
    }

    /// Nothing is kept, so the next level of the sequence asks again.
    void Later() { Close(); }

    void Decline() {
        contexts().app.isAppRated(true);
        Close();
    }

    Handle<UiButton> RateButton, LaterButton, DeclineButton;
};

REGISTER_SCRIPT(AppRatingPopup);
