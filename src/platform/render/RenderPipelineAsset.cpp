/*
 * Loads records of drawing quality, refuses those whose shadows could not be fitted, and holds the
 * current one.
 */
#include "platform/render/RenderPipelineAsset.h"

#include "platform/core/Global.h"
#include "platform/render/RecordFile.h"

namespace {
struct CurrentPipeline {
    Resource<RenderPipelineAsset> asset;
};
} // namespace

Resource<RenderPipelineAsset> RenderPipelineAsset::Load(std::string_view name) {
    return LoadRecordFile<RenderPipelineAsset>("pipelines", "", name);
}

void RenderPipelineAsset::Bind(Fields& fields) {
    constexpr int32_t SmallestShadowMap = 64, LargestShadowMap = 2048;
    BIND(antiAliasing, edgeSmoothing, shadowResolution, shadowDistance, shadowSoftness);
    // Both limits pass, while 63 or 2049 fails. Softness must be above zero because
    // `ShadowFit::Frame` starts its texel at a quarter of it and grows that by multiplying, which
    // never gets away from zero.
    if (shadowResolution < SmallestShadowMap || shadowResolution > LargestShadowMap || shadowSoftness <= 0)
        fields.record().Fail("shadows need a resolution from 64 to 2048 and some softness");
}

const Resource<RenderPipelineAsset>& RenderPipelineAsset::Current() {
    return Global<CurrentPipeline>().asset;
}

void RenderPipelineAsset::Current(Resource<RenderPipelineAsset> asset) {
    Global<CurrentPipeline>().asset = std::move(asset);
}
