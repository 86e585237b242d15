/*
 * Loops a hop and a wiggle on a bubble, about the place that `Initialize` recorded before the
 * first start. The base class kills the loop before a stop, which then hides the bubble.
 */
#include "ui/animations/UiNotification.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(UiNotification);

void UiNotification::Bind(Fields& fields) {
    BIND(_notificationBubble);
}

Tween UiNotification::StartAnimation() {
    constexpr float HopHeight = 30, HopSeconds = 0.3f, TiltDegrees = 10, TiltSeconds = 0.1f;
    const auto tilt = [this](float degrees, float seconds) {
        return Tweens::LocalRotate(_notificationBubble, Euler(0, 0, degrees), seconds);
    };
    _notificationBubble->gameObject().SetActive(true);
    // The loop may have been killed in the middle of a hop, so place and tilt are set back before
    // it begins again.
    _notificationBubble->anchoredPosition(_startPos);
    _notificationBubble->localRotation(Euler(0, 0, 0));
    // One round takes 1.2 seconds: 0.3 up, 0.6 of wiggling and 0.3 down. The middle tilts cover 20
    // degrees instead of 10, and get twice the time to keep the same pace.
    return Tweens::Sequence(this)
        .Append(Tweens::AnchoredMoveY(_notificationBubble, _startPos.y + HopHeight, HopSeconds))
        .Append(tilt(TiltDegrees, TiltSeconds))
        .Append(tilt(-TiltDegrees, 2 * TiltSeconds))
        .Append(tilt(TiltDegrees, 2 * TiltSeconds))
        .Append(tilt(0, TiltSeconds))
        .Append(Tweens::AnchoredMoveY(_notificationBubble, _startPos.y, HopSeconds))
        .Looped();
}

Tween UiNotification::StopAnimation() {
    if (_notificationBubble)
        _notificationBubble->gameObject().SetActive(false);
    return {};
}
