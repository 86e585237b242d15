#include "Bites.h"

#include "MeshEdits.h"
#include "platform/math/Scalar.h"
#include "platform/mesh/Slicer.h"

#include <algorithm>

namespace models {

namespace {

constexpr float ToothWidth = 0.15f, ToothDepth = 0.04f;
/// The longest edge, seen from above, that may cross the line of the teeth.
constexpr float FinestEdge = 0.055f;
/// Unrolled this flat, the bitten face is filled with upright triangles, which follow the teeth.
constexpr float UnrolledHeight = 0.01f;

/// A round mouth with a row of teeth.
struct Jaw {
    Vector2 center;
    float radius;

    /// How far round the jaw a position lies, from the point that is nearest to the middle of the food.
    float Arc(Vector3 position) const {
        const Vector2 offset = Vector2(position) - center;
        return radius * std::atan2(center.y * offset.x - center.x * offset.y, -glm::dot(center, offset));
    }

    float Distance(Vector3 position) const {
        const float tooth = std::abs(std::cos(Arc(position) / ToothWidth * Pi));
        return glm::distance(Vector2(position), center) - radius - ToothDepth * tooth;
    }

    Vector3 Inwards(Vector3 position) const {
        constexpr float Probe = 0.01f;
        const auto fall = [&](Vector3 axis) {
            return Distance(position - axis * Probe) - Distance(position + axis * Probe);
        };
        return Normalized(Vector3(fall(Axis::Right), fall(Axis::Up), 0));
    }

    /// Whether an edge is too long for how near it comes to the teeth.
    bool Blurs(Vector3 from, Vector3 to) const {
        const float length = glm::distance(Vector2(from), Vector2(to));
        return length > FinestEdge && length > 2 * std::abs(Distance((from + to) * 0.5f));
    }
};

/// A loose piece smaller than this, that a bite has cut off, looks like a fault rather than like food.
constexpr float SmallestPiece = 0.008f;

/// Whether a vertex lies on the face that a bite has laid open.
bool IsBitten(const Vertex& vertex, const Vertex& inside) {
    return vertex.uv == inside.uv && vertex.color == inside.color;
}

/// Takes out the pieces that a bite has left too small to keep, such as the bits between two teeth. Pieces that the
/// bite has not touched stay, however small: seeds and grains are meant to be small.
void DropCrumbs(Mesh& mesh, const Vertex& inside) {
    const auto isCrumb = [&](const Mesh& piece) {
        return std::abs(piece.Volume()) < SmallestPiece &&
               std::ranges::any_of(piece.vertices, [&](const Vertex& vertex) { return IsBitten(vertex, inside); });
    };
    Mesh kept;
    for (const Mesh& piece : Pieces(mesh))
        if (!isCrumb(piece))
            Append(kept, piece);
    mesh = std::move(kept);
}

/// The side that faces the player once the finished dish has turned.
const Jaw Jaws[] = {{{-0.42f, 0.44f}, 0.4f}, {{-0.43f, -0.16f}, 0.39f}};

Mesh Bite(Mesh mesh, const Jaw& jaw, Vertex inside) {
    mesh.submeshes.clear();
    Refine(mesh, [&](Vector3 from, Vector3 to) { return jaw.Blurs(from, to); });
    mesh.Finish();
    mesh = Cut(mesh, {[&](Vector3 position) { return jaw.Distance(position); },
                      [&](Vector3 position) { return Vector2(position.z * UnrolledHeight, jaw.Arc(position)); },
                      [&](Vector3 position) {
                          return Vertex{position, jaw.Inwards(position), inside.uv, inside.color};
                      }});
    mesh.submeshes.clear();
    DropCrumbs(mesh, inside);
    mesh.Finish();
    return mesh;
}

} // namespace

std::array<Mesh, 2> Bitten(const Mesh& whole, const Vertex& inside) {
    const Mesh once = Bite(whole, Jaws[0], inside);
    return {once, Bite(once, Jaws[1], inside)};
}

} // namespace models
