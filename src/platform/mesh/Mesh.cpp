/*
 * Blends vertices, completes a mesh's derived data and measures its surface. `Finish` works from
 * the filled vertices and indices, so it comes after them; `Volume` and `IsClosed` read the
 * triangles directly.
 */
#include "platform/mesh/Mesh.h"

#include "platform/math/Scalar.h"

#include <map>
#include <tuple>

Vertex Vertex::Towards(const Vertex& other, float t) const {
    return {Lerp(position, other.position, t), Normalized(Lerp(normal, other.normal, t)), Lerp(uv, other.uv, t),
            Color32::From(Lerp(color.ToColor(), other.color.ToColor(), t))};
}

void Mesh::Finish() {
    // Starts at a vertex, so that the box does not take in the origin needlessly.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds.Encapsulate(vertex.position);

    // Looks only at the last submesh, so it relies on their order; a second call adds nothing.
    const uint32_t covered = submeshes.empty() ? 0 : submeshes.back().firstIndex + submeshes.back().indexCount;
    if (covered < indices.size())
        submeshes.push_back({covered, static_cast<uint32_t>(indices.size()) - covered});
}

float Mesh::Volume() const {
    const auto corner = [&](size_t i) { return vertices[indices[i]].position; };
    double sum = 0;
    // Adds six times the signed volume of the tetrahedron from the origin to each triangle; parts
    // outside a closed mesh cancel.
    for (size_t i = 0; i < indices.size(); i += 3)
        sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
    return static_cast<float>(sum / 6);
}

bool Mesh::IsClosed() const {
    using Place = std::tuple<float, float, float>;
    const auto place = [&](size_t i) {
        const Vector3 position = vertices[indices[i]].position;
        return Place{position.x, position.y, position.z};
    };
    std::map<std::pair<Place, Place>, int> balance;
    for (size_t i = 0; i < indices.size(); ++i) {
        // The third corner joins back to the first. Comparing positions, not indices, lets
        // triangles meet where vertices are doubled.
        const Place from = place(i), to = place(i % 3 == 2 ? i - 2 : i + 1);
        if (from != to)
            balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}
