/*
 * Builds the particle meshes in code and hands them out by the shape's enum value. The solids are
 * made of facets that share no vertices, so each face keeps its own normal; the flat shapes are
 * discs whose outer ring has an alpha of 0.
 */
#include "platform/render/ParticleMeshes.h"

#include "platform/core/Global.h"
#include "platform/math/Scalar.h"

#include <array>

namespace {
void AddFacet(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c) {
    // The order of a, b and c decides which way the normal points.
    const Vector3 normal = glm::normalize(glm::cross(b - a, c - a));
    for (const Vector3 corner : {a, b, c}) {
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({corner, normal});
    }
}

/// Two lopsided pyramids, base to base.
Mesh CrumbMesh() {
    const std::array<Vector3, 5> waist{
        {{0.55f, 0.05f, 0}, {0.1f, -0.08f, -0.45f}, {-0.42f, 0.1f, -0.3f}, {-0.45f, -0.05f, 0.3f}, {0.2f, 0, 0.5f}}};
    Mesh mesh;
    for (size_t i = 0; i < waist.size(); ++i) {
        const Vector3 next = waist[(i + 1) % waist.size()];
        AddFacet(mesh, {0.08f, 0.45f, 0}, waist[i], next);
        // The lower tip takes the waist's corners in reverse, so that its facets face outwards as
        // the upper ones do.
        AddFacet(mesh, {-0.1f, -0.4f, 0.05f}, next, waist[i]);
    }
    return mesh;
}

/// A slip of paper with two sides.
Mesh ConfettiMesh() {
    const Vector3 a{-0.5f, -0.28f, 0}, b{-0.5f, 0.28f, 0}, c = -a, d = -b;
    Mesh mesh;
    AddFacet(mesh, a, b, c);
    AddFacet(mesh, a, c, d);
    // The same two triangles in reverse order give the other side, with the opposite normal.
    AddFacet(mesh, c, b, a);
    AddFacet(mesh, d, c, a);
    return mesh;
}

/// A disc that is solid out to `core` of its outline and clear at the outline, which `reach` gives for each angle.
Mesh SoftDisc(float core, float (*reach)(float angle)) {
    constexpr uint32_t Sides = 16;
    Mesh mesh;
    mesh.vertices.push_back({{}, Axis::Back});
    for (uint32_t side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / Sides;
        const Vector3 edge = Vector3(std::sin(angle), std::cos(angle), 0) * reach(angle);
        mesh.vertices.push_back({edge * core, Axis::Back});
        mesh.vertices.push_back({edge, Axis::Back, {}, {255, 255, 255, 0}});
        // Vertex 0 is the middle, and each side adds an inner and an outer one. Side 15 has its
        // inner vertex at 31, and the remainder takes `next` back to 1, which closes the ring.
        const uint32_t inner = 1 + 2 * side, next = 1 + 2 * ((side + 1) % Sides);
        mesh.indices.insert(mesh.indices.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    return mesh;
}

Resource<Mesh> Shared(Mesh mesh) {
    mesh.Finish();
    return std::make_shared<Mesh>(std::move(mesh));
}

// The first disc reaches 0.6 at angle 0 but 0.6 / 3.2, about 0.19, at 45 degrees, which makes a
// star with four points. The second waves between 0.51 and 0.59 in five lobes.
struct ParticleMeshes {
    /// In the order of `ParticleShape`.
    std::array<Resource<Mesh>, 5> meshes{
        Shared(CrumbMesh()), Shared(ConfettiMesh()),
        Shared(SoftDisc(0.8f, [](float angle) { return 0.6f / (1 + 2.2f * std::abs(std::sin(2 * angle))); })),
        Shared(SoftDisc(0.55f, [](float angle) { return 0.55f + 0.04f * std::cos(5 * angle); })),
        Shared(SoftDisc(0.9f, [](float) { return 0.5f; }))};
};
} // namespace

const Resource<Mesh>& ParticleMesh(ParticleShape shape) {
    return Global<ParticleMeshes>().meshes[static_cast<size_t>(shape)];
}
