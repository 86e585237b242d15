/*
 * Slides a screen by setting both anchors one canvas apart: x is 0 at rest, 1 when hidden on the
 * right and -1 when suspended on the left. A drag uses the same slide, paused and one second long,
 * so that the dragged fraction is also the time to seek to.
 */
#include "ui/presenters/UiScreen.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(UiScreen);

void UiScreen::Drag(float drag, ModalState state) {
    if (state == ModalState::Hide)
        return;
    // Only the first call of a drag stops the transition and takes the input away; the following
    // ones just seek.
    if (!_dragTween.active()) {
        KillTweens();
        RemoveListeners();
        // At a drag of 0.25 a top screen that was at rest stands at x 0.25, and a suspended one
        // has come from -1 to -0.75.
        _dragTween = Slide(IsArrival(state) ? ModalState::Hide : ModalState::Show, 1, Ease::Linear);
        _dragTween.Paused();
    }
    _dragTween.Seek(drag);
}

Vector2 UiScreen::AnchorMin(ModalState state) const {
    return Vector2(IsArrival(state) ? 0 : state == ModalState::Hide ? 1 : -1, 0);
}

void UiScreen::OnCreated() {
    RectTransform::Of(*this).anchorMin(AnchorMin(ModalState::Hide));
    RectTransform::Of(*this).anchorMax(AnchorMin(ModalState::Hide) + 1.0f);
}

TweenSequence UiScreen::MakeTransition(ModalState state) {
    return Slide(state, AnimationDuration(), AnimationEase());
}

void UiScreen::KillTweens() {
    UiPresenter::KillTweens();
    // Without this, a paused drag would outlive the transition that follows it, and the next drag
    // would seek the old tween.
    _dragTween.Kill();
}

TweenSequence UiScreen::Slide(ModalState state, float seconds, Ease ease) {
    RectTransform& element = RectTransform::Of(*this);
    return Tweens::Sequence(this)
        .Append(Tweens::AnchorMin(element, AnchorMin(state), seconds).Eased(ease))
        .Join(Tweens::AnchorMax(element, AnchorMin(state) + 1.0f, seconds).Eased(ease));
}
