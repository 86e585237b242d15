#pragma once

#include "platform/resources/Resources.h"

class Fields;

/// The quality of drawing: assets/pipelines/<name>.json.
struct RenderPipelineAsset {
    /// Samples a pixel, against jagged edges; 1 for none.
    int32_t antiAliasing = 4;
    /// Where the samples cost as many times one as there are (drawing on the CPU), one is taken instead, and the
    /// edges are smoothed by a pass over the picture.
    bool edgeSmoothing = false;
    /// The side of the shadow map.
    int32_t shadowResolution = 1024;
    /// How far from the camera things cast shadows.
    float shadowDistance = 50;
    /// The width of a shadow's edge, in world units.
    float shadowSoftness = 0.12f;

    static Resource<RenderPipelineAsset> Load(std::string_view name);
    void Bind(Fields& fields);

    /// The asset in use; null means the defaults.
    static const Resource<RenderPipelineAsset>& Current();
    static void Current(Resource<RenderPipelineAsset> asset);

    bool operator==(const RenderPipelineAsset&) const = default;
};
