#pragma once

#include "platform/canvas/RectTransform.h"
#include "ui/animations/UiAnimation.h"

/// Shows a bubble that hops and wiggles; hides it when stopped.
class UiNotification final : public UiAnimation {
    void Bind(Fields& fields) override;
    void Initialize() override { _startPos = _notificationBubble->anchoredPosition(); }
    Tween StartAnimation() override;
    Tween StopAnimation() override;

    Handle<RectTransform> _notificationBubble;
    Vector2 _startPos;
};
