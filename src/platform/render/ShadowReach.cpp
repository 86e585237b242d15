#include "platform/render/ShadowReach.h"

#include "platform/render/Covering.h"

#include <glm/geometric.hpp>

namespace {
using Area = Damage::Area;

/// In pixels: the cells of the grid that the areas are marked on. Each area costs a draw of every surface in it.
constexpr int Cell = 64;
/// In texels of the shadow map: how far from its point the filter of a shadow reads, with room for rounding.
constexpr float FilterReach = 3;
/// A caster drawn once, such as the scenery of a whole island, is cut into up to this many parts along each axis,
/// each bounding the triangles whose middles lie in it. One drawn many times keeps its bounds.
constexpr int Cuts = 4;

Vector3 Corner(const Bounds& bounds, int corner) {
    return glm::mix(bounds.min, bounds.max, Vector3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
}

/// How far from the light a shadow of `caster` may reach before it leaves `receivers`: no point of the caster goes
/// further than this before it crosses the side of the bounds that lies away from the light, across any axis.
float ShadowLength(const Bounds& caster, const Bounds& receivers, Vector3 towardsLight) {
    float length = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float along = towardsLight[axis];
        if (along > 0)
            length = std::min(length, (caster.max[axis] - receivers.min[axis]) / along);
        else if (along < 0)
            length = std::min(length, (caster.min[axis] - receivers.max[axis]) / along);
    }
    return std::max(length, 0.0f);
}
} // namespace

ShadowReach::Areas ShadowReach::Of(const CameraPass& pass) {
    if (pass.shadowCasters.empty())
        return {};
    // All that takes shadows lies within these bounds, and so no shadow reaches beyond them.
    std::optional<Bounds> receivers;
    for (const auto& draw : pass.draws)
        if (const auto* mesh = std::get_if<MeshDraw>(&draw); mesh && mesh->material.shading != Shading::Unlit)
            for (uint32_t i = mesh->firstInstance; i < mesh->firstInstance + mesh->instanceCount; ++i) {
                const Bounds bounds = mesh->mesh->bounds.Transformed(Matrix4(pass.instances[i].place));
                receivers ? receivers->Encapsulate(bounds) : void(receivers = bounds);
            }
    if (!receivers)
        return {};

    const Vector3 towardsLight = glm::normalize(pass.towardsLight);
    const float margin = FilterReach * pass.shadowFrame.texelSize;
    std::vector<Area> shaded;
    Covering covering(pass, 1);
    for (const MeshDraw& caster : pass.shadowCasters) {
        const std::span<const Bounds> parts =
            caster.instanceCount == 1 ? std::span<const Bounds>(PartsOf(caster)) : std::span(&caster.mesh->bounds, 1);
        for (uint32_t i = caster.firstInstance; i < caster.firstInstance + caster.instanceCount; ++i)
            for (const Bounds& part : parts) {
                Bounds bounds = part.Transformed(Matrix4(pass.instances[i].place));
                bounds = {bounds.min - margin, bounds.max + margin};
                const float length = ShadowLength(bounds, *receivers, towardsLight);
                for (int corner = 0; corner < 8; ++corner) {
                    const Vector3 point = Corner(bounds, corner);
                    if (!covering.Add(point) || !covering.Add(point - towardsLight * length))
                        return {};
                }
                covering.Close(shaded);
            }
    }

    // The cells that no shadow reaches, each as an area, are joined into runs as the shaded ones are.
    shaded = Damage::Coarsened(shaded, Cell, pass.size);
    const Vector2Int cells = (pass.size + Cell - 1) / Cell;
    std::vector<Area> sunlit;
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x) {
            const Vector2Int min = Vector2Int(x, y) * Cell;
            if (std::ranges::none_of(shaded, [&](const Area& area) {
                    return glm::all(glm::greaterThanEqual(min, area.min)) && glm::all(glm::lessThan(min, area.max));
                }))
                sunlit.push_back({min, glm::min(min + Cell, pass.size)});
        }
    return {.shaded = std::move(shaded), .sunlit = Damage::Coarsened(sunlit, Cell, pass.size)};
}

void ShadowReach::Sweep() {
    std::erase_if(_parts, [](const auto& entry) { return entry.second.owner.expired(); });
}

const std::vector<Bounds>& ShadowReach::PartsOf(const MeshDraw& draw) {
    Parts& parts = _parts[{draw.mesh.get(), draw.firstIndex}];
    if (!parts.boxes.empty())
        return parts.boxes;
    parts.owner = draw.mesh;
    const Mesh& mesh = *draw.mesh;
    const Vector3 cell = glm::max(mesh.bounds.size() / static_cast<float>(Cuts), Vector3(1e-6f));
    std::vector<std::optional<Bounds>> cut(Cuts * Cuts * Cuts);
    for (uint32_t i = draw.firstIndex; i + 2 < draw.firstIndex + draw.indexCount; i += 3) {
        Bounds triangle{mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i]].position};
        triangle.Encapsulate(mesh.vertices[mesh.indices[i + 1]].position);
        triangle.Encapsulate(mesh.vertices[mesh.indices[i + 2]].position);
        const glm::ivec3 at = glm::clamp(glm::ivec3((triangle.center() - mesh.bounds.min) / cell), 0, Cuts - 1);
        std::optional<Bounds>& box = cut[static_cast<size_t>((at.z * Cuts + at.y) * Cuts + at.x)];
        box ? box->Encapsulate(triangle) : void(box = triangle);
    }
    for (const std::optional<Bounds>& box : cut)
        if (box)
            parts.boxes.push_back(*box);
    if (parts.boxes.empty())
        parts.boxes.push_back(mesh.bounds);
    return parts.boxes;
}
