// The pixels of a camera's picture that what lies between points of the world may cover.
#pragma once

#include "platform/render/Damage.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <limits>

/// Gathers points, and marks the pixels of their screen bounds, `reach` pixels wider all round, as one area.
class Covering {
public:
    Covering(const CameraPass& pass, int reach) : _pass(pass), _reach(reach) {}

    /// Returns false when the point is behind the eye, and so the whole view may be covered.
    bool Add(Vector3 point) {
        const Vector4 clip = _pass.toClip * Vector4(point, 1);
        if (clip.w <= 0)
            return false;
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(_pass.size);
        _low = glm::min(_low, pixel);
        _high = glm::max(_high, pixel);
        return true;
    }

    /// Adds what was covered since the last time, if any of it is in view.
    void Close(std::vector<Damage::Area>& areas) {
        const Vector2Int min = glm::max(Vector2Int(glm::floor(_low)) - _reach, 0),
                         max = glm::min(Vector2Int(glm::ceil(_high)) + _reach, _pass.size);
        if (glm::all(glm::lessThan(min, max)))
            areas.push_back({min, max});
        _low = Vector2(std::numeric_limits<float>::max());
        _high = Vector2(std::numeric_limits<float>::lowest());
    }

private:
    const CameraPass& _pass;
    int _reach;
    Vector2 _low{std::numeric_limits<float>::max()}, _high{std::numeric_limits<float>::lowest()};
};
