#pragma once

#include "platform/tween/TweenSequence.h"
#include "ui/widgets/UiImageButton.h"

/// Animates the four transitions of the screen or popup on its object, one at a time, and lets it take input only
/// while it stands still. The completion of a transition that another has interrupted never runs.
class UiPresenter : public UiWidget {
public:
    /// While its object is active by its own switch, the back key closes the view too.
    Handle<UiImageButton> BackButton;

    /// Plays the transition into `state`. `onComplete` may be empty.
    void Play(ModalState state, std::function<void()> onComplete);

    /// The running transition, if it is that one. A view may add to it, or complete it at once.
    TweenSequence ShowTween() const { return TweenOf(ModalState::Show); }
    TweenSequence HideTween() const { return TweenOf(ModalState::Hide); }
    TweenSequence SuspendTween() const { return TweenOf(ModalState::Suspend); }
    TweenSequence ResumeTween() const { return TweenOf(ModalState::Resume); }

    /// Lasts from the end of a show or a resume until the view moves again.
    Lifetime listenerScope() const { return _listenerScope; }

    bool CanGoBack() const;
    void GoBack();

    void Bind(Fields& fields) override;

protected:
    /// The motion into `state`, from wherever the view is.
    virtual TweenSequence MakeTransition(ModalState state) = 0;
    /// Whether a view that cannot go back keeps the back key from those below it.
    virtual bool BlocksGoBack() const = 0;
    virtual void KillTweens() { _tween.Kill(); }

    void RemoveListeners();
    static bool IsArrival(ModalState state) { return state == ModalState::Show || state == ModalState::Resume; }

private:
    TweenSequence TweenOf(ModalState state) const { return _state == state ? _tween : TweenSequence(); }
    void AddListeners();
    void JoinGoBackList();

    TweenSequence _tween;
    ModalState _state = ModalState::Hide;
    Scope _listenerScope;
    bool _isListening = false;
};
