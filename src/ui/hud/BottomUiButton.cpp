/*
 * Finds the widget beside the script, and switches its look and its response to taps together.
 */
#include "ui/hud/BottomUiButton.h"

#include "ui/widgets/Beside.h"

REGISTER_SCRIPT(BottomUiButton);

void BottomUiButton::SetEnabled(bool isEnabled) {
    _button->UiElement().IsEnabled(isEnabled);
    _button->IsInteractable = isEnabled;
}

void BottomUiButton::Bind(Fields& fields) {
    _button = Beside<UiBottomUiButton>(*this, fields, "UiBottomUiButton");
}
