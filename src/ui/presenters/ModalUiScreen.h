#pragma once

#include "ui/presenters/ModalUiView.h"
#include "ui/presenters/UiScreen.h"

/// Base of all screens; docs/screens.md shows how to add one.
class ModalUiScreen : public ModalUiView {
public:
    ::UiScreen& UiScreen() const { return dynamic_cast<::UiScreen&>(presenter()); }

    /// Moves the screen by hand; see `UiScreen::Drag`.
    void Drag(float drag);
};
