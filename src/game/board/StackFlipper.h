#pragma once

#include "model/fold/FoldDirection.h"
#include "platform/core/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Script.h"
#include "platform/tween/Tween.h"

class StackPieces;

/// Turns a stack's pieces over the edge of its cell. It plays one motion at a time, and the stack cannot be taken
/// while it is in the air.
class StackFlipper final : public Script {
public:
    /// The edge that a stack turns about. It lies at half the height of the two stacks together, so that a half turn
    /// puts one exactly on top of the other.
    struct Hinge {
        FoldDirection direction;
        int mergedHeight;
    };

    float foldDuration() const { return _foldDuration; }

    /// Over onto the neighbour, to stay there.
    Tween Flip(Hinge hinge);
    /// Over onto the neighbour, a red flash, and home again if it `returns`.
    void FlipRefused(Hinge hinge, bool returns);
    /// From the top of the neighbour, home.
    Tween Unflip(Hinge hinge);
    /// A nod towards a cell where nothing lies.
    void Shake(FoldDirection direction);

    void Bind(Fields& fields) override;

private:
    void TakeOff();
    void Rest();
    /// Turns between 0, at home, and 1, on the neighbour, rising by `hop` on the way.
    Tween Swing(Hinge hinge, float from, float to, float hop);
    void Pose(Hinge hinge, float turn, float lift);

    Handle<StackPieces> _pieces;
    AnimationCurve _foldingCurve;
    float _foldDuration = 0.35f;
    Tween _motion;
};
