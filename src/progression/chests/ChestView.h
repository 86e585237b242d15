#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

/// A chest in three dimensions that wiggles until it is opened, and then shrinks away.
class ChestView final : public Script {
public:
    void Setup();
    void Open();

    void Bind(Fields& fields) override;

private:
    Tween Tilt(float degrees, float seconds) const;

    Handle<Transform> ChestLid;
    /// The wiggle, or the opening.
    Tween _motion;
};
