/*
 * Poses the pieces' transform from a single turn value and keeps the running motion in `_motion`.
 * A new motion kills the one before it, and the kill callbacks bring the pieces home and give the
 * swipe colliders back through Rest. Flip sets no such callback, so its pieces stay over the
 * neighbour with their colliders off.
 */
#include "game/board/StackFlipper.h"

#include "game/board/StackPieces.h"
#include "game/fold/Board.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "platform/math/Scalar.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(StackFlipper);

namespace {
constexpr float HopHeight = 0.4f;
constexpr float NodDegrees = 10, NodSeconds = 0.1f;
} // namespace

void StackFlipper::Bind(Fields& fields) {
    BIND(_pieces, _foldingCurve, _foldDuration);
}

Tween StackFlipper::Flip(Hinge hinge) {
    TakeOff();
    return _motion = Swing(hinge, 0, 1, HopHeight);
}

void StackFlipper::FlipRefused(Hinge hinge, bool returns) {
    TakeOff();
    const TweenSequence flip =
        Tweens::Sequence(this).Append(Swing(hinge, 0, 1, HopHeight)).Append(_pieces->ColorSweep());
    // Without `returns`, the pieces stay on the neighbour and cannot be taken until a later
    // motion, such as Unflip, ends in Rest.
    if (returns)
        flip.Append(Swing(hinge, 1, 0, 0)).OnKill([this] { Rest(); });
    _motion = flip;
}

Tween StackFlipper::Unflip(Hinge hinge) {
    TakeOff();
    // The kill in TakeOff may have sent the pieces home, so they are put back on the neighbour at
    // once, before the swing's first step.
    Pose(hinge, 1, 0);
    return _motion = Swing(hinge, 1, 0, HopHeight).OnKill([this] { Rest(); });
}

void StackFlipper::Shake(FoldDirection direction) {
    _motion.Kill();
    const auto nod = [&](float degrees) {
        return Tweens::LocalRotate(_pieces->transform(), FoldDirectionExtensions::GetRotation(direction, degrees),
                                   NodSeconds);
    };
    _motion = Tweens::Sequence(this).Append(nod(NodDegrees)).Append(nod(-NodDegrees)).Append(nod(0)).OnKill([this] {
        Rest();
    });
}

void StackFlipper::TakeOff() {
    // The kill must come first: its callback may run Rest, which would switch the colliders back
    // on.
    _motion.Kill();
    _pieces->SetSwipeColliders(false);
}

void StackFlipper::Rest() {
    _pieces->transform().localPosition({});
    _pieces->transform().localRotation({});
    _pieces->SetSwipeColliders(true);
}

Tween StackFlipper::Swing(Hinge hinge, float from, float to, float hop) {
    const auto pose = [=, this](float t) {
        // The hop is a parabola, zero at both ends and full halfway: 0.4 * 4 * 0.5 * 0.5 = 0.4.
        // The unclamped lerp lets the curve overshoot either end.
        Pose(hinge, LerpUnclamped(from, to, _foldingCurve.Evaluate(t)), hop * 4 * t * (1 - t));
    };
    // Linear, so that the folding curve alone shapes the timing.
    return Tweens::Progress(this, _foldDuration, pose).Eased(Ease::Linear);
}

// At a full turn the pieces' origin lands at twice the pivot. One piece folded onto two has a
// merged height of 3, so its origin ends one cell over and three layers up, and the upturned piece
// fills the third layer.
void StackFlipper::Pose(Hinge hinge, float turn, float lift) {
    const float height = static_cast<float>(hinge.mergedHeight) * Plyfold::LayerThickness;
    const Vector3 pivot = (FoldDirectionExtensions::GetVector3(hinge.direction) + Axis::Back * height) / 2.0f;
    // The negative half turn is the one that arcs towards the camera, not through the table.
    const Quaternion rotation = FoldDirectionExtensions::GetRotation(hinge.direction, -180 * turn);
    _pieces->transform().localRotation(rotation);
    _pieces->transform().localPosition(pivot - rotation * pivot + Axis::Back * lift);
}
