#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "ui/presenters/UiPresenter.h"

/// Fades a popup in and out while it grows and shrinks.
class UiPopup final : public UiPresenter {
public:
    /// The panel, if there is one.
    Handle<UiImage> Popup;
    Handle<::CanvasGroup> CanvasGroup;
    /// When false, showing and hiding take no time.
    bool Animate = true;

    void Bind(Fields& fields) override;

private:
    void OnCreated() override;
    void UpdateState() override;
    TweenSequence MakeTransition(ModalState state) override;
    bool BlocksGoBack() const override { return true; }
};
