#pragma once

#include "app/modals/IModalDelegate.h"
#include "app/modals/ModalEngineView.h"
#include "ui/presenters/UiPresenter.h"

/// A modal view whose transitions the presenter on its object animates. It is active throughout each of them.
class ModalUiView : public ModalEngineView, public IModalDelegate {
public:
    void Show(Completion onComplete) override;
    void Hide(Completion onComplete) override;
    void Suspend(Completion onComplete) override;
    void Resume(Completion onComplete) override;

    /// Override it to call `OnClick`. One that only has its back button need not.
    void AddListeners() override {}
    /// Only for what `AddListeners` did other than through `OnClick` or `listenerScope`.
    void RemoveListeners() override {}

protected:
    /// For `AddListeners`: the button works until the view next moves.
    template <class Button, class Callback>
    void OnClick(const Handle<Button>& button, Callback callback) {
        button->AddClickListener(listenerScope(), std::move(callback));
    }

    /// The owner for any other listener of `AddListeners`.
    Lifetime listenerScope() const { return presenter().listenerScope(); }

    UiPresenter& presenter() const;

private:
    void Arrive(ModalState state, Completion onComplete);
};
