#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderPipelineAsset.h"

/// Finds the patch that a shadow map must cover: where the casters and what the camera sees overlap, from the light.
class ShadowFit {
public:
    ShadowFit(const CameraPass& pass, const RenderPipelineAsset& quality);

    /// Takes in a caster, unless its shadow cannot be seen. Returns whether it did.
    bool Add(const Bounds& caster);

    /// Its texels keep their size and their places while things move, so that still shadows do not crawl.
    ShadowFrame Frame() const;

private:
    RenderPipelineAsset _quality;
    Matrix4 _toLight;
    /// Both in the light's space.
    Bounds _seen, _casters;
};
