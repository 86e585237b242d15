#include "platform/render/ShadowFit.h"

#include "platform/math/Quaternion.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {
/// The width of the edge that the shader's filter gives a shadow.
constexpr float FilterTexels = 4;
/// Kept free round the patch, for the filter and for snapping.
constexpr float MarginTexels = 12;
constexpr float TexelGrowth = 1.25f;

Bounds NoBounds() {
    constexpr float Far = std::numeric_limits<float>::max();
    return {Vector3(Far), Vector3(-Far)};
}

Vector3 Unproject(const Matrix4& fromClip, Vector2 corner, float depth) {
    const Vector4 point = fromClip * Vector4(corner, depth, 1);
    return point / point.w;
}

/// A plane whose inside gives a positive distance.
using Plane = Vector4;

float DistanceTo(const Plane& plane, Vector3 point) {
    return glm::dot(Vector3(plane), point) + plane.w;
}

/// The plane through three points, turned so that `inside` is on its inner side.
Plane PlaneThrough(Vector3 a, Vector3 b, Vector3 c, Vector3 inside) {
    const Vector3 normal = glm::cross(b - a, c - a);
    const Plane plane(normal, -glm::dot(normal, a));
    return DistanceTo(plane, inside) < 0 ? -plane : plane;
}

/// Puts into `into` what of the segment from `a` to `b` lies inside all the planes.
void EncapsulateInside(Vector3 a, Vector3 b, std::span<const Plane> planes, const Matrix4& space, Bounds& into) {
    float from = 0, to = 1;
    for (const Plane& plane : planes) {
        const float atA = DistanceTo(plane, a), atB = DistanceTo(plane, b);
        if (atA < 0 && atB < 0)
            return;
        if (atA < 0)
            from = std::max(from, atA / (atA - atB));
        else if (atB < 0)
            to = std::min(to, atA / (atA - atB));
    }
    if (from > to)
        return;
    into.Encapsulate(Vector3(space * Vector4(a + (b - a) * from, 1)));
    into.Encapsulate(Vector3(space * Vector4(a + (b - a) * to, 1)));
}
} // namespace

ShadowFit::ShadowFit(const CameraPass& pass, const RenderPipelineAsset& quality)
    : _quality(quality), _receivers(NoBounds()), _seen(NoBounds()), _casters(NoBounds()) {
    const Vector3 up = std::abs(pass.towardsLight.y) < 0.99f ? Axis::Up : Axis::Forward;
    _toLight = glm::mat4_cast(glm::inverse(LookRotation(-pass.towardsLight, up)));

    const Matrix4 fromClip = glm::inverse(pass.toClip);
    const Vector2 corners[] = {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
    for (size_t i = 0; i < 4; ++i) {
        const Vector3 near = Unproject(fromClip, corners[i], -1);
        const Vector3 edge = Unproject(fromClip, corners[i], 0) - near;
        for (const Vector3 point : {near, near + edge * (quality.shadowDistance / glm::dot(edge, pass.forward))})
            _seen.Encapsulate(Vector3(_toLight * Vector4(point, 1)));
        // The map shades all that it covers, however far, and so what takes shadows is looked for all the way.
        _view[i] = near;
        _view[i + 4] = Unproject(fromClip, corners[i], 1);
    }
}

bool ShadowFit::Add(const Bounds& caster) {
    const Bounds box = caster.Transformed(_toLight);
    const bool matters =
        glm::all(glm::lessThan(box.min, _seen.max)) && box.max.x > _seen.min.x && box.max.y > _seen.min.y;
    if (matters)
        _casters.Encapsulate(box);
    return matters;
}

void ShadowFit::Receive(const Bounds& receiver) {
    _receivers.Encapsulate(receiver);
    _lit.reset();
}

bool ShadowFit::Reaches(const Bounds& caster) {
    if (!_lit)
        _lit = Lit();
    const Bounds box = caster.Transformed(_toLight);
    return box.min.x < _lit->max.x && box.min.y < _lit->max.y && box.min.z < _lit->max.z && box.max.x > _lit->min.x &&
           box.max.y > _lit->min.y;
}

// The corners of the solid in which the box and the view overlap all lie on edges of the one clipped by the other.
Bounds ShadowFit::Lit() const {
    Bounds lit = NoBounds();
    if (glm::any(glm::greaterThan(_receivers.min, _receivers.max)))
        return lit;

    const Vector3 middle = (_view[0] + _view[6]) * 0.5f;
    std::array<Plane, 6> viewPlanes{PlaneThrough(_view[0], _view[1], _view[2], middle),
                                    PlaneThrough(_view[4], _view[5], _view[6], middle)};
    std::array<Plane, 6> boxPlanes;
    for (int axis = 0; axis < 3; ++axis) {
        Plane low(0), high(0);
        low[axis] = 1;
        low.w = -_receivers.min[axis];
        high[axis] = -1;
        high.w = _receivers.max[axis];
        boxPlanes[2 * axis] = low;
        boxPlanes[2 * axis + 1] = high;
    }
    for (size_t i = 0; i < 4; ++i) {
        const size_t next = (i + 1) % 4;
        viewPlanes[2 + i] = PlaneThrough(_view[i], _view[next], _view[i + 4], middle);
        for (const auto [a, b] : {std::pair(i, next), std::pair(i + 4, next + 4), std::pair(i, i + 4)})
            EncapsulateInside(_view[a], _view[b], boxPlanes, _toLight, lit);
    }
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 a = glm::mix(_receivers.min, _receivers.max, Vector3(corner & 1, corner >> 1 & 1, corner >> 2));
        for (int axis = 0; axis < 3; ++axis) {
            if (corner >> axis & 1)
                continue;
            Vector3 b = a;
            b[axis] = _receivers.max[axis];
            EncapsulateInside(a, b, viewPlanes, _toLight, lit);
        }
    }

    // A lit point looks the map up a little off itself, and its filter reads texels round that.
    const float reach = (FilterTexels + 4) * Frame().texelSize;
    return {lit.min - reach, lit.max + reach};
}

ShadowFrame ShadowFit::Frame() const {
    const Bounds patch{glm::max(_casters.min, _seen.min), glm::min(_casters.max, _seen.max)};
    const auto side = static_cast<float>(_quality.shadowResolution);
    float texel = _quality.shadowSoftness / FilterTexels;
    while (texel * (side - MarginTexels) < std::max(patch.size().x, patch.size().y))
        texel *= TexelGrowth;

    const Vector2 center = glm::round(Vector2(patch.center()) / texel) * texel;
    const Vector2 min = center - texel * side / 2, max = center + texel * side / 2;
    const float near = std::floor(_casters.min.z) - 1, far = std::ceil(_casters.max.z) + 1;
    return {glm::orthoLH_NO(min.x, max.x, min.y, max.y, near, far) * _toLight, texel, _quality.shadowResolution};
}
