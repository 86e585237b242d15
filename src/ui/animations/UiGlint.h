#pragma once

#include "platform/canvas/RectTransform.h"
#include "ui/animations/UiAnimation.h"

/// Sweeps a stripe of light across its parent, again and again.
class UiGlint final : public UiAnimation {
    void Bind(Fields& fields) override;
    Tween StartAnimation() override;
    Tween StopAnimation() override;

    Handle<RectTransform> _glintStripe;
    Vector2 _startAnchor{0, 1}, _endAnchor{1, 0};
};
