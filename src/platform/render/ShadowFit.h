#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderPipelineAsset.h"

/// Finds the patch that a shadow map must cover: where the casters and what the camera sees overlap, from the light.
class ShadowFit {
public:
    ShadowFit(const CameraPass& pass, const RenderPipelineAsset& quality);

    /// Takes in a caster, unless its shadow cannot be seen. Returns whether it did.
    bool Add(const Bounds& caster);

    /// Takes in a box that the camera sees and that takes shadows.
    void Receive(const Bounds& receiver);

    /// Whether a caster that was taken in can shade anything received. Ask once all has been received.
    bool Reaches(const Bounds& caster);

    /// Its texels keep their size and their places while things move, so that still shadows do not crawl.
    ShadowFrame Frame() const;

private:
    /// Where what was received and what the camera sees overlap, from the light, grown by the filter's reach.
    Bounds Lit() const;

    RenderPipelineAsset _quality;
    Matrix4 _toLight;
    /// The corners of what the camera sees, near ones first, in the world.
    std::array<Vector3, 8> _view;
    Bounds _receivers;
    /// In the light's space.
    Bounds _seen, _casters;
    std::optional<Bounds> _lit;
};
