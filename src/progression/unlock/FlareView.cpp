/*
 * Turns a flare about its forward axis, either each frame at 90 degrees a second or, through Spin,
 * by a looping tween at 360 / 5 = 72.
 */
#include "progression/unlock/FlareView.h"

#include "platform/core/Time.h"
#include "platform/scene/ScriptFields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(FlareView);

Tween FlareView::Spin(Transform& flare) {
    constexpr float SecondsPerTurn = 5;
    return Tweens::Turn(flare, 360, Axis::Forward, SecondsPerTurn).Eased(Ease::Linear).Looped().Ambient();
}

void FlareView::OnFrame() {
    constexpr float DegreesPerSecond = 90;
    // Wrapped below 360, so the float keeps its precision however long it turns.
    _rot = std::fmod(_rot + DegreesPerSecond * Time::Instance().ambientDeltaTime, 360.0f);
    transform().localRotation(Euler(0, 0, _rot));
}
