/*
 * Builds the tweens that move, turn, scale and punch a `Transform`, all of them passed through
 * `Placing`. Plain changes name a property for `Member` or `MemberPart`. Paths, turns and punches
 * give `FromStart` one function that reads the start and another that writes the state for a
 * progress `t`. These functions hold a plain pointer to the target, so they must not be called
 * once it is gone.
 */
#include "platform/core/Numbers.h"
#include "platform/tween/Tweens.h"

namespace {

/// The share of a punch's amount at the moment `t` from 0 to 1. Each swing is slower and shorter than the last.
float PunchWave(Punch punch, float duration, float t) {
    // Vibrato 10 over 0.35 s gives 3 swings. At least two are needed, one out and one back: with a
    // single swing both ends would be 0 and nothing would move.
    const int swings = std::max(2, TruncateToInt(static_cast<float>(punch.vibrato) * duration));
    // Where a swing ends, as a share of the amount. Four swings at elasticity 1 end at 1, -0.75,
    // 0.5 and 0; at elasticity 0 none goes behind the resting place.
    const auto reach = [&](int swing) {
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing == 0 || swing == swings ? 0 : swing % 2 == 1 ? strength : -strength * Clamp01(punch.elasticity);
    };
    // Swing n lasts n beats.
    float beats = t * static_cast<float>(swings) * static_cast<float>(swings + 1) / 2;
    // Finds the current swing and leaves in `beats` the time spent in it. Four swings have 10
    // beats, so `t` = 0.5 is beat 5; less 1 and 2, that is 2 of the 3 beats of the third swing.
    // The loop stops at the last swing, so `t` = 1 ends there.
    int swing = 1;
    for (; swing < swings && beats > static_cast<float>(swing); ++swing)
        beats -= static_cast<float>(swing);
    // The first swing sets off at full speed, like a blow; the later ones start and end gently.
    const Ease ease = swing == 1 ? Ease::OutQuad : Ease::InOutSine;
    return LerpUnclamped(reach(swing - 1), reach(swing), Evaluate(ease, beats / static_cast<float>(swing)));
}

} // namespace

Tween Tweens::Move(Handle<Transform> target, Vector3 to, float duration) {
    return Placing(*target, Member(target, &Transform::position, &Transform::position, to, duration));
}

Tween Tweens::MoveX(Handle<Transform> target, float to, float duration) {
    return Placing(*target, MemberPart(target, &Transform::position, &Transform::position, &Vector3::x, to, duration));
}

Tween Tweens::MoveY(Handle<Transform> target, float to, float duration) {
    return Placing(*target, MemberPart(target, &Transform::position, &Transform::position, &Vector3::y, to, duration));
}

Tween Tweens::MoveZ(Handle<Transform> target, float to, float duration) {
    return Placing(*target, MemberPart(target, &Transform::position, &Transform::position, &Vector3::z, to, duration));
}

Tween Tweens::MoveAlong(Handle<Transform> target, std::vector<Vector3> points, float duration, PathShape shape) {
    Transform* moved = &*target;
    // The path begins wherever the target stands when this is called. The points are copied into
    // it, so it can be laid more than once.
    const auto layPath = [moved, points = std::move(points), shape] {
        std::vector<Vector3> stops{moved->position()};
        stops.insert(stops.end(), points.begin(), points.end());
        return Path(std::move(stops), shape);
    };
    return Placing(*target, FromStart(target, duration, layPath,
                                      [moved](const Path& path, float t) { moved->position(path.At(t)); }));
}

Tween Tweens::Rotate(Handle<Transform> target, Quaternion to, float duration) {
    return Placing(*target, Member(target, &Transform::rotation, &Transform::rotation, to, duration));
}

// The local variants work on the position and rotation relative to the parent, the others above on
// `position` and `rotation`.
Tween Tweens::LocalMove(Handle<Transform> target, Vector3 to, float duration) {
    return Placing(*target, Member(target, &Transform::localPosition, &Transform::localPosition, to, duration));
}

Tween Tweens::LocalMoveX(Handle<Transform> target, float to, float duration) {
    return Placing(*target,
                   MemberPart(target, &Transform::localPosition, &Transform::localPosition, &Vector3::x, to, duration));
}

Tween Tweens::LocalMoveY(Handle<Transform> target, float to, float duration) {
    return Placing(*target,
                   MemberPart(target, &Transform::localPosition, &Transform::localPosition, &Vector3::y, to, duration));
}

Tween Tweens::LocalMoveZ(Handle<Transform> target, float to, float duration) {
    return Placing(*target,
                   MemberPart(target, &Transform::localPosition, &Transform::localPosition, &Vector3::z, to, duration));
}

Tween Tweens::LocalRotate(Handle<Transform> target, Quaternion to, float duration) {
    return Placing(*target, Member(target, &Transform::localRotation, &Transform::localRotation, to, duration));
}

Tween Tweens::Turn(Handle<Transform> target, float degrees, Vector3 axis, float duration) {
    Transform* turned = &*target;
    // Turns the start by a growing angle instead of blending two rotations, so 360 degrees makes a
    // full round and 720 makes two.
    const auto write = [=](Quaternion from, float t) { turned->localRotation(AngleAxis(degrees * t, axis) * from); };
    return Placing(*target, FromStart(
                                target, duration, [=] { return turned->localRotation(); }, write));
}

Tween Tweens::Scale(Handle<Transform> target, Vector3 to, float duration) {
    return Placing(*target, Member(target, &Transform::localScale, &Transform::localScale, to, duration));
}

// One factor for all three axes.
Tween Tweens::Scale(Handle<Transform> target, float to, float duration) {
    return Scale(target, Vector3(to), duration);
}

Tween Tweens::PunchScale(Handle<Transform> target, Vector3 amount, float duration, Punch punch) {
    Transform* hit = &*target;
    const auto read = [=] { return hit->localScale(); };
    // The amount is added to the resting scale, not multiplied: from 1, an amount of 0.2 peaks at
    // 1.2. As the wave ends at 0, the target returns to its rest.
    const auto write = [=](Vector3 rest, float t) { hit->localScale(rest + amount * PunchWave(punch, duration, t)); };
    // `PunchWave` eases each swing itself, so the progress must arrive linear; another ease would
    // distort the beats.
    return Placing(*target, FromStart(target, duration, read, write).Eased(Ease::Linear));
}

Tween Tweens::PunchPosition(Handle<Transform> target, Vector3 amount, float duration, Punch punch) {
    Transform* hit = &*target;
    const auto read = [=] { return hit->localPosition(); };
    // `at` is the start in the parent's space, and every step is computed from it, so no error
    // builds up.
    const auto write = [=](Vector3 at, float t) { hit->localPosition(at + amount * PunchWave(punch, duration, t)); };
    return Placing(*target, FromStart(target, duration, read, write).Eased(Ease::Linear));
}
