#pragma once

#include "ui/presenters/ModalUiView.h"
#include "ui/presenters/UiPopup.h"

/// Base of all popups; docs/screens.md shows how to add one.
class ModalUiPopup : public ModalUiView {
public:
    ::UiPopup& UiPopup() const { return dynamic_cast<::UiPopup&>(presenter()); }
};
