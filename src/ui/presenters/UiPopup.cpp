/*
 * Builds a popup's transitions from a fade and a scaling that run together: to full opacity and
 * size on arrival, to nothing and 0.8 of the size on departure. The tweens name only their
 * targets, so an interrupted popup turns round from where it is.
 */
#include "ui/presenters/UiPopup.h"

#include "platform/tween/Tweens.h"
#include "ui/widgets/Beside.h"

REGISTER_SCRIPT(UiPopup);

namespace {
const Vector3 HiddenPopupScale{0.8f, 0.8f, 1};
}

void UiPopup::Bind(Fields& fields) {
    UiPresenter::Bind(fields);
    CanvasGroup = Beside<::CanvasGroup>(*this, fields, "CanvasGroup");
    BIND(Popup, Animate);
}

void UiPopup::OnCreated() {
    // Starts out as a hidden popup looks, so that the first show has something to grow from.
    CanvasGroup->alpha(0);
    transform().localScale(HiddenPopupScale);
}

void UiPopup::UpdateState() {
    if (!Popup || !isThemeable())
        return;
    Popup->Sprite(theme().PopupSprite());
    Popup->Color(theme().PopupColor());
}

TweenSequence UiPopup::MakeTransition(ModalState state) {
    // Suspending and resuming keep the theme's duration even when `Animate` is false.
    const bool instant = !Animate && (state == ModalState::Show || state == ModalState::Hide);
    const float seconds = instant ? 0 : theme().PopupAnimationDuration();
    const TweenSequence fade =
        Tweens::Sequence(this).Append(Tweens::Fade(CanvasGroup, IsArrival(state) ? 1 : 0, seconds));
    if (IsArrival(state))
        return fade.Join(Tweens::Scale(transform(), 1.0f, seconds).Eased(theme().PopupAnimationEase()));
    return fade.Join(Tweens::Scale(transform(), HiddenPopupScale, seconds));
}
