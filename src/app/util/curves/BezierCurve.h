#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Script.h"

#include <vector>

/// One cubic curve in its object's space.
class BezierCurve final : public Script {
public:
    /// How many straight pieces a tool should draw it with.
    int32_t LineSteps = 10;
    /// The first four count; fewer are an error.
    std::vector<Vector3> Points{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};

    /// Both in the world.
    Vector3 GetPoint(float t) const;
    Vector3 GetTangent(float t) const;

    void Bind(Fields& fields) override;
};
