/*
 * Joins the modal engine's four steps to the presenter's animations. An arrival runs the engine's
 * step first and then animates; a departure animates first and leaves the engine's step to the
 * completion, so a departure that is interrupted never gets to it.
 */
#include "ui/presenters/ModalUiView.h"

void ModalUiView::Show(Completion onComplete) {
    // The engine's step gets no completion, because the caller's has to wait for the end of the
    // animation; `Arrive` runs it then.
    ModalEngineView::Show({});
    Arrive(ModalState::Show, std::move(onComplete));
}

void ModalUiView::Hide(Completion onComplete) {
    presenter().Play(ModalState::Hide, [this, onComplete] { ModalEngineView::Hide(onComplete); });
}

void ModalUiView::Suspend(Completion onComplete) {
    presenter().Play(ModalState::Suspend, [this, onComplete] { ModalEngineView::Suspend(onComplete); });
}

void ModalUiView::Resume(Completion onComplete) {
    ModalEngineView::Resume({});
    Arrive(ModalState::Resume, std::move(onComplete));
}

UiPresenter& ModalUiView::presenter() const {
    const Handle<UiPresenter> found = gameObject().Get<UiPresenter>();
    Require(static_cast<bool>(found), "The view \"{}\" needs a UiPopup or a UiScreen.", name());
    return *found;
}

void ModalUiView::Arrive(ModalState state, Completion onComplete) {
    presenter().Play(state, [this, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(*this);
    });
}
