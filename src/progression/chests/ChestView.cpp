/*
 * One tween slot carries both motions of a chest. Each kills the one before, so two never pull at
 * the same transform. Setup undoes what an opening left, the turned lid and the zero scale, so a
 * chest can be used again.
 */
#include "progression/chests/ChestView.h"

#include "platform/core/EngineRandom.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(ChestView);

void ChestView::Setup() {
    constexpr float RestSeconds = 0.5f, Degrees = 5, SwingSeconds = 0.2f;
    // Splitting the rest around the swings puts chests out of step without changing the cycle: a
    // head start of 0.2 waits 0.3, swings for 0.8 and waits 0.2, 1.3 seconds in all.
    const float headStart = EngineRandom::Range(0.0f, RestSeconds);
    _motion.Kill();
    ChestLid->localRotation({});
    transform().localScale(Vector3(1));
    _motion = Tweens::Sequence(this)
                  .Wait(RestSeconds - headStart)
                  .Append(Tilt(0, SwingSeconds / 2))
                  .Append(Tilt(Degrees, SwingSeconds))
                  .Append(Tilt(-Degrees, SwingSeconds))
                  .Append(Tilt(Degrees, SwingSeconds))
                  .Append(Tilt(0, SwingSeconds / 2))
                  .Wait(headStart)
                  .Looped()
                  .Ambient();
}

void ChestView::Open() {
    constexpr float UprightSeconds = 0.2f, Seconds = 0.3f, Swell = 0.1f, LidDegrees = 40;
    _motion.Kill();
    // Comes upright first, since the wiggle may have stopped at a slant.
    _motion = Tweens::Sequence(this)
                  .Append(Tilt(0, UprightSeconds))
                  .Append(Tweens::PunchScale(transform(), Vector3(Swell), Seconds))
                  .Join(Tweens::LocalRotate(ChestLid, Euler(LidDegrees, 0, 0), Seconds))
                  .Append(Tweens::Scale(transform(), 0.0f, Seconds));
}

void ChestView::Bind(Fields& fields) {
    BIND(ChestLid);
}

Tween ChestView::Tilt(float degrees, float seconds) const {
    return Tweens::LocalRotate(transform(), Euler(0, 0, degrees), seconds);
}
