#pragma once

#include "ui/presenters/ModalUiPopup.h"
#include "ui/widgets/UiSwitch.h"

/// What the first consent popup and the later one share: a row for advertising and one for analytics.
class ConsentChoicesPopup : public ModalUiPopup {
protected:
    /// A switch on a button that toggles it, beside a button that explains it.
    struct Row {
        Handle<UiButtonBase> Button;
        Handle<UiSwitch> Switch;
        Handle<UiButtonBase> DetailsButton;

        /// Binds the fields `name` + "Button", "Switch" and "DetailsButton".
        void Bind(Fields& fields, const std::string& name);
        GdprStatus choice() const { return Switch->IsToggled() ? GdprStatus::OptIn : GdprStatus::OptOut; }
    };

    void Bind(Fields& fields) override;
    void AddListeners() override;

    void AddListeners(const Row& row, std::string detailsPopup);
    void OpenOnClick(const Handle<UiButtonBase>& button, std::string popup);
    /// Stores the two choices, and returns whether both are consent.
    bool SaveChoices();

    Row _advertising, _analytics;
};
