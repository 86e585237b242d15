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
} // namespace

ShadowFit::ShadowFit(const CameraPass& pass, const RenderPipelineAsset& quality)
    : _quality(quality), _seen(NoBounds()), _casters(NoBounds()) {
    const Vector3 up = std::abs(pass.towardsLight.y) < 0.99f ? Axis::Up : Axis::Forward;
    _toLight = glm::mat4_cast(glm::inverse(LookRotation(-pass.towardsLight, up)));

    const Matrix4 fromClip = glm::inverse(pass.toClip);
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        const Vector3 near = Unproject(fromClip, corner, -1);
        const Vector3 edge = Unproject(fromClip, corner, 0) - near;
        for (const Vector3 point : {near, near + edge * (quality.shadowDistance / glm::dot(edge, pass.forward))})
            _seen.Encapsulate(Vector3(_toLight * Vector4(point, 1)));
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
