/*
 * Runs loops on an object's scale, all measured from the scale recorded once in `Initialize`. The
 * shared base resets the scale, lets the derived class build its loop, and brings the scale back
 * at a stop.
 */
#include "ui/animations/UiScaleAnimations.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(UiPulse);
REGISTER_SCRIPT(UiScaleBounce);

namespace {
constexpr float SwingSeconds = 0.6f;
}

Tween UiScaleAnimation::ScaleBy(float factor, float seconds) {
    // The factor applies to the recorded scale and not to the present one, so repeated moves do
    // not add up.
    return Tweens::Scale(transform(), _initialScale * factor, seconds).Eased(Ease::InOutSine);
}

void UiScaleAnimation::Initialize() {
    _initialScale = transform().localScale();
}

Tween UiScaleAnimation::StartAnimation() {
    // A start can interrupt the ease back of an earlier stop, which leaves the scale somewhere in
    // between.
    transform().localScale(_initialScale);
    return Loop();
}

Tween UiScaleAnimation::StopAnimation() {
    // Only an active object eases back; an inactive one gets its scale at once, ready for when it
    // shows again.
    if (gameObject().activeInHierarchy())
        return ScaleBy(1, SwingSeconds);
    transform().localScale(_initialScale);
    return {};
}

Tween UiPulse::Loop() {
    constexpr float Shrunk = 0.95f, LeadSeconds = 0.07f, ShrinkSeconds = 0.3f, HoldSeconds = 0.1f;
    return Tweens::Sequence(this)
        .Wait(LeadSeconds)
        .Append(ScaleBy(Shrunk, ShrinkSeconds))
        .Wait(HoldSeconds)
        .Append(ScaleBy(1, SwingSeconds))
        .Looped();
}

Tween UiScaleBounce::Loop() {
    constexpr float Grown = 1.1f;
    return ScaleBy(Grown, SwingSeconds).Yoyo();
}
