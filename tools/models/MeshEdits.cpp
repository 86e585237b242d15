/*
 * Grows and reshapes plain lists of vertices and triangles. A surface may hold several vertices in
 * one place, each with its own normal, so closed meshes stay closed because such vertices are
 * moved and halved alike. Normals follow the surface through `NormalMap`, with `UnitOr` for those
 * that would vanish. The order of its corners gives a triangle its outer side, so a change that
 * mirrors must also reverse that order.
 */
#include "MeshEdits.h"

#include "platform/core/Error.h"

#include <glm/gtx/transform.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace models {

namespace {

// `Refine` tests this before each split, and a split adds one triangle, so refining stops at this
// count.
constexpr size_t MostTriangles = 200'000;

/// What a linear map does to normals, up to their length; unlike the inverse it exists for a flattening map too.
glm::mat3 NormalMap(const glm::mat3& map) {
    // For a stretch of 2 along x the columns are (1, 0, 0), (0, 2, 0) and (0, 0, 2): the normal
    // (1, 1, 0) becomes (1, 2, 0) and leans away from x, as the surface does. A mirroring map also
    // flips the sign.
    return {glm::cross(map[1], map[2]), glm::cross(map[2], map[0]), glm::cross(map[0], map[1])};
}

Vector3 UnitOr(Vector3 vector, Vector3 fallback) {
    return glm::length(vector) > 0 ? glm::normalize(vector) : fallback;
}

} // namespace

void Append(Mesh& mesh, const Mesh& more) {
    // Must run before the vertices go in, while `size()` is still the offset. `more` must not be
    // `mesh` itself, whose indices grow during the loop.
    for (const uint32_t index : more.indices)
        mesh.indices.push_back(mesh.vertices.size() + index);
    mesh.vertices.insert(mesh.vertices.end(), more.vertices.begin(), more.vertices.end());
}

std::vector<Mesh> Pieces(const Mesh& mesh) {
    // Vertices in one place are joined, whatever else they carry, and so are the corners of a triangle.
    std::vector<uint32_t> joined(mesh.vertices.size());
    std::iota(joined.begin(), joined.end(), 0);
    const auto root = [&](uint32_t vertex) {
        while (joined[vertex] != vertex)
            vertex = joined[vertex] = joined[joined[vertex]];
        return vertex;
    };
    const auto join = [&](uint32_t a, uint32_t b) { joined[root(a)] = root(b); };
    std::map<std::tuple<float, float, float>, uint32_t> places;
    for (uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        const Vector3 at = mesh.vertices[vertex].position;
        // The map keeps the first vertex of a place, and later ones join its group. Places match
        // when their coordinates are equal, with no tolerance.
        join(vertex, places.try_emplace({at.x, at.y, at.z}, vertex).first->second);
    }
    for (size_t corner = 0; corner < mesh.indices.size(); corner += 3) {
        join(mesh.indices[corner + 1], mesh.indices[corner]);
        join(mesh.indices[corner + 2], mesh.indices[corner]);
    }

    std::vector<Mesh> pieces;
    std::map<uint32_t, size_t> pieceOf;
    std::vector<uint32_t> newIndex(mesh.vertices.size(), UINT32_MAX);
    // Goes by the indices, so vertices that no triangle uses fall away, and pieces come in the
    // order of their first triangle.
    for (const uint32_t vertex : mesh.indices) {
        const auto [slot, isNew] = pieceOf.try_emplace(root(vertex), pieces.size());
        if (isNew)
            pieces.emplace_back();
        Mesh& piece = pieces[slot->second];
        if (newIndex[vertex] == UINT32_MAX) {
            newIndex[vertex] = static_cast<uint32_t>(piece.vertices.size());
            piece.vertices.push_back(mesh.vertices[vertex]);
        }
        piece.indices.push_back(newIndex[vertex]);
    }
    return pieces;
}

void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto apart = [&](uint32_t i, uint32_t j) { return mesh.vertices[i].position != mesh.vertices[j].position; };
    if (apart(a, b) && apart(b, c) && apart(c, a))
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddGrid(Mesh& mesh, int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // In a new sheet of 3 columns the vertex at row 1, column 2 is 6 and `below` is 2,
            // which gives the triangles 1 2 6 and 1 6 5. In row 0 `below` wraps round, but is not
            // used.
            const uint32_t here = mesh.vertices.size(), below = here - columns - 1;
            mesh.vertices.push_back(vertexAt(column, row));
            if (row > 0 && column > 0) {
                AddTriangle(mesh, below - 1, below, here);
                AddTriangle(mesh, below - 1, here, here - 1);
            }
        }
    }
}

void Transform(Mesh& mesh, const Matrix4& matrix) {
    const bool mirrors = glm::determinant(matrix) < 0;
    // The factor undoes the flip of a mirroring map, to agree with the reversed corners below.
    // Reversing the entire list keeps the same three corners together.
    const glm::mat3 normalMap = NormalMap(matrix) * (mirrors ? -1.0f : 1.0f);
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal = UnitOr(normalMap * vertex.normal, vertex.normal);
    }
    if (mirrors)
        std::ranges::reverse(mesh.indices);
}

void Deform(Mesh& mesh, const std::function<Vector3(Vector3)>& move) {
    constexpr float Probe = 0.002f;
    for (Vertex& vertex : mesh.vertices) {
        const auto slope = [&](Vector3 axis) {
            // The two places are two probes apart, so this is twice the slope, which does no harm
            // as the normal is brought to length 1.
            return (move(vertex.position + axis * Probe) - move(vertex.position - axis * Probe)) / Probe;
        };
        const glm::mat3 stretch(slope(Axis::Right), slope(Axis::Up), slope(Axis::Forward));
        // Must come before the position changes, since the slopes are taken at the old place.
        vertex.normal = UnitOr(NormalMap(stretch) * vertex.normal, vertex.normal);
        vertex.position = move(vertex.position);
    }
}

void Refine(Mesh& mesh, const std::function<bool(Vector3, Vector3)>& isTooLong) {
    using Edge = std::pair<uint32_t, uint32_t>;
    std::map<Edge, uint32_t> middles;
    const auto position = [&](uint32_t vertex) { return mesh.vertices[vertex].position; };
    // Neighbours must judge and halve their edge alike, although they run along it in opposite directions.
    const auto ordered = [&](uint32_t a, uint32_t b) {
        const Vector3 p = position(a), q = position(b);
        return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z) ? Edge{a, b} : Edge{b, a};
    };
    const auto excess = [&](Edge edge) {
        const Vector3 from = position(edge.first), to = position(edge.second);
        return isTooLong(from, to) ? glm::distance(from, to) : 0;
    };
    // After a split `first` stays, so the changed triangle is judged again, while the new one
    // waits at the end of the list.
    for (size_t first = 0; first < mesh.indices.size();) {
        const auto corner = [&](int i) -> uint32_t& { return mesh.indices[first + i % 3]; };
        const auto edge = [&](int i) { return ordered(corner(i), corner(i + 1)); };
        const std::array excesses{excess(edge(0)), excess(edge(1)), excess(edge(2))};
        const int longest = std::ranges::max_element(excesses) - excesses.begin();
        if (excesses[longest] == 0) {
            first += 3;
            continue;
        }
        Require(mesh.triangleCount() < MostTriangles, "refining makes more than {} triangles", MostTriangles);
        const auto [middle, isNew] = middles.try_emplace(edge(longest), mesh.vertices.size());
        if (isNew)
            mesh.vertices.push_back(
                mesh.vertices[middle->first.first].Towards(mesh.vertices[middle->first.second], 0.5f));
        // A triangle a b c with a b longest becomes a m c and m b c, which both keep the old
        // turning direction.
        const uint32_t end = std::exchange(corner(longest + 1), middle->second);
        mesh.indices.insert(mesh.indices.end(), {middle->second, end, corner(longest + 2)});
    }
}

void Facet(Mesh& mesh) {
    std::vector<Vertex> corners;
    for (uint32_t& index : mesh.indices)
        corners.push_back(mesh.vertices[std::exchange(index, corners.size())]);
    for (size_t i = 0; i < corners.size(); i += 3) {
        Vertex &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        // A triangle without area keeps the normal of its first corner.
        a.normal = b.normal = c.normal = UnitOr(glm::cross(b.position - a.position, c.position - a.position), a.normal);
    }
    mesh.vertices = std::move(corners);
}

void Fit(Mesh& mesh, Vector3 size) {
    // Needed for the bounds. The submeshes go again because the mesh is still under construction.
    mesh.Finish();
    mesh.submeshes.clear();
    // The shift acts first, then the stretch: 0 to 4 at size 1 becomes -2 to 2, then -0.5 to 0.5.
    Transform(mesh, glm::scale(size / mesh.bounds.size()) * glm::translate(-mesh.bounds.center()));
}

} // namespace models
