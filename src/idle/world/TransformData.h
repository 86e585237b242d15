#pragma once

#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"

/// A placement in the world.
struct TransformData {
    Vector3 Position;
    Quaternion Rotation;

    /// Stops at both ends. The rotation is blended along the chord, the short way.
    static TransformData Lerp(const TransformData& from, const TransformData& to, float t) {
        const Quaternion end = glm::dot(from.Rotation, to.Rotation) < 0 ? -to.Rotation : to.Rotation;
        return {::Lerp(from.Position, to.Position, t), glm::normalize(::Lerp(from.Rotation, end, t))};
    }
};

namespace TransformExtensions {

inline TransformData GetTransformData(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

inline void Apply(Transform& transform, const TransformData& data) {
    transform.position(data.Position);
    transform.rotation(data.Rotation);
}

} // namespace TransformExtensions
