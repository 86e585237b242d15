/*
 * Takes a view from one modal state to the next: `Play` stops the running tween, takes the input
 * away, updates the back key's list and starts the new motion. Click listeners return only when an
 * arrival completes. The entry for the back key lasts longer, from the start of an arrival through
 * any suspension until the view hides.
 */
#include "ui/presenters/UiPresenter.h"

#include "app/modals/IModalDelegate.h"
#include "app/views/EngineView.h"
#include "platform/scene/ScriptFields.h"
#include "ui/presenters/GoBackList.h"

void UiPresenter::Play(ModalState state, std::function<void()> onComplete) {
    KillTweens();
    // A departure removes listeners even if none were added, as when a show is interrupted by a
    // hide. A view's `RemoveListeners` must therefore cope with running without `AddListeners`
    // before it.
    if (_isListening || !IsArrival(state))
        RemoveListeners();
    // A view that was opened beneath another arrives by a resume, without ever having been shown.
    if (IsArrival(state))
        JoinGoBackList();
    else if (state == ModalState::Hide)
        GoBackList::Remove(this);

    // Kept beside the tween, so that `ShowTween` and its siblings return it only for the
    // transition it belongs to.
    _state = state;
    _tween = MakeTransition(state);
    _tween.OnComplete([this, state, onComplete = std::move(onComplete)] {
        // Comes before the caller's completion: if that starts another transition, `Play` finds
        // these listeners and removes them.
        if (IsArrival(state))
            AddListeners();
        if (onComplete)
            onComplete();
    });
}

bool UiPresenter::CanGoBack() const {
    const GameEntity entity = gameObject().Get<EngineView>()->LinkedEntity();
    return BackButton && BackButton->gameObject().activeSelf() && entity && entity.isEnabled();
}

void UiPresenter::GoBack() {
    gameObject().Get<EngineView>()->Close();
}

void UiPresenter::Bind(Fields& fields) {
    BIND(BackButton);
}

void UiPresenter::AddListeners() {
    _isListening = true;
    if (BackButton)
        BackButton->AddClickListener(_listenerScope, [this] { GoBack(); });
    if (const Handle<IModalDelegate> view = gameObject().Get<IModalDelegate>())
        view->AddListeners();
}

void UiPresenter::RemoveListeners() {
    _isListening = false;
    // Ends every listener registered under this scope; the delegate's `RemoveListeners` is left
    // with the others.
    _listenerScope.Reset();
    if (const Handle<IModalDelegate> view = gameObject().Get<IModalDelegate>())
        view->RemoveListeners();
}

// A popup that cannot go back adds an action that does nothing and so holds the key, while a
// screen in that case adds no entry.
void UiPresenter::JoinGoBackList() {
    if (CanGoBack())
        GoBackList::Add(*this, [this] { GoBack(); });
    else if (BlocksGoBack())
        GoBackList::Add(*this, [] {});
}
