// A frame as plain data. It is made without graphics, and two that are equal look the same.
#pragma once

#include "platform/mesh/Mesh.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/QuadList.h"
#include "platform/render/RenderSettings.h"

#include <variant>

struct MeshInstance {
    glm::mat4x3 place;
    Color color;

    bool operator==(const MeshInstance&) const = default;
};

/// One draw call: a run of instances of one submesh.
struct MeshDraw {
    Resource<Mesh> mesh;
    uint32_t firstIndex = 0, indexCount = 0;
    /// Its colour is white: the instances have their own.
    Material material;
    /// Mirroring turns the triangles round.
    bool mirrored = false;
    uint32_t firstInstance = 0, instanceCount = 0;

    bool operator==(const MeshDraw&) const = default;
};

/// A run of the batches of a view's quads.
struct QuadDraw {
    Matrix4 place;
    uint32_t firstBatch = 0, batchCount = 0;
    bool onTop = false;

    bool operator==(const QuadDraw&) const = default;
};

/// The patch of the world that the light looks at.
struct ShadowFrame {
    Matrix4 toClip;
    /// In world units.
    float texelSize = 0;
    int resolution = 0;

    bool operator==(const ShadowFrame&) const = default;
};

/// What one camera draws.
struct CameraPass {
    /// Null for the screen.
    Resource<Texture> target;
    Vector2Int size;
    int samples = 1;
    /// Whether smoothing its edges may stand in for its samples.
    bool edgeSmoothing = false;
    Color background;
    Matrix4 toClip;
    Vector3 eye, forward, up;

    Vector3 towardsLight;
    Color lightColor = Light::Sunlight;
    float shadowStrength = 0;
    RenderSettings air;
    /// 0 unless there is water to see.
    float waterPhase = 0;

    std::vector<std::variant<MeshDraw, QuadDraw>> draws;
    std::vector<MeshDraw> shadowCasters;
    ShadowFrame shadowFrame;
    std::vector<MeshInstance> instances;
    QuadList quads;
    /// The sum over the textures shown, which rises when one is updated.
    uint64_t textureVersions = 0;

    bool operator==(const CameraPass&) const = default;
};

/// A texture shown, and how often it had been updated then.
struct TextureVersion {
    const Texture* texture = nullptr;
    uint32_t version = 0;

    bool operator==(const TextureVersion&) const = default;
};

struct DrawList {
    /// Only those whose textures are shown.
    std::vector<CameraPass> rigs;
    CameraPass screen;
    QuadList overlay;
    /// Each texture that the overlay shows, once.
    std::vector<TextureVersion> overlayTextures;

    bool operator==(const DrawList&) const = default;
};

/// Calls `visit` with each texture shown.
template <class Visit>
void ForEachTexture(const QuadList& quads, const Visit& visit) {
    for (const QuadList::Batch& batch : quads.batches())
        for (const Texture* texture : {batch.sprites.get(), batch.glyphs.get()})
            if (texture)
                visit(*texture);
}

template <class Visit>
void ForEachTexture(const CameraPass& pass, const Visit& visit) {
    ForEachTexture(pass.quads, visit);
    for (const auto& draw : pass.draws)
        if (const auto* mesh = std::get_if<MeshDraw>(&draw); mesh && mesh->material.texture)
            visit(*mesh->material.texture);
}

/// Whether a pass or a quad list shows `texture`.
template <class Source>
bool ShowsTexture(const Source& source, const Texture& texture) {
    bool shown = false;
    ForEachTexture(source, [&](const Texture& each) { shown |= &each == &texture; });
    return shown;
}

/// Refills `versions` with each texture that `quads` show, once.
inline void ListTextureVersions(const QuadList& quads, std::vector<TextureVersion>& versions) {
    versions.clear();
    ForEachTexture(quads, [&](const Texture& each) {
        if (std::ranges::find(versions, &each, &TextureVersion::texture) == versions.end())
            versions.push_back({&each, each.version()});
    });
}

template <class Source>
uint64_t SumOfTextureVersions(const Source& source) {
    uint64_t sum = 0;
    ForEachTexture(source, [&](const Texture& each) { sum += each.version(); });
    return sum;
}
