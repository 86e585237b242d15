#pragma once

#include "platform/math/Vector.h"
#include "ui/animations/UiAnimation.h"

/// Plays with its object's scale, and eases it back when stopped.
class UiScaleAnimation : public UiAnimation {
protected:
    /// The loop, which starts at the template's scale.
    virtual Tween Loop() = 0;
    /// A smooth move to a multiple of the template's scale.
    Tween ScaleBy(float factor, float seconds);

private:
    void Initialize() final;
    Tween StartAnimation() final;
    Tween StopAnimation() final;

    Vector3 _initialScale{1};
};

/// Shrinks a little and returns.
class UiPulse final : public UiScaleAnimation {
    Tween Loop() override;
};

/// Grows and shrinks.
class UiScaleBounce final : public UiScaleAnimation {
    Tween Loop() override;
};
