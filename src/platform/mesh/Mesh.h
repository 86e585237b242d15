#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct Vertex {
    Vector3 position;
    Vector3 normal;
    /// (0, 0) is the bottom left of the texture.
    Vector2 uv;
    /// Multiplies the material's colour and texture.
    Color32 color{255, 255, 255, 255};

    /// The vertex `t` of the way from this one to `other`.
    Vertex Towards(const Vertex& other, float t) const;
};

/// A run of a mesh's indices that is drawn with one material.
struct Submesh {
    uint32_t firstIndex = 0, indexCount = 0;
};

/// Triangles. Seen from outside, a triangle's corners a, b, c run clockwise: cross(b - a, c - a) points outwards.
/// A mesh is shared as a `std::shared_ptr<const Mesh>` and does not change once it is shared.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three a triangle.
    std::vector<uint32_t> indices;
    /// Together they cover `indices`, in order. Submesh i is drawn with material i.
    std::vector<Submesh> submeshes;
    Bounds bounds;

    /// The baked model "Models/<path>"; see docs/models.md. For `Resources::Load`.
    static std::shared_ptr<const Mesh> Load(std::string_view name);
    /// The file that `Load` would read, or nothing.
    static std::optional<std::filesystem::path> Find(std::string_view name);

    /// Works out `bounds`, and makes a last submesh of the indices that none covers yet.
    void Finish();

    size_t triangleCount() const { return indices.size() / 3; }

    /// The space enclosed, when the mesh is closed.
    float Volume() const;

    /// Whether the surface has no border: between any two positions, as many edges run one way as the other.
    bool IsClosed() const;
};
