#include "Bites.h"

#include "MeshEdits.h"
#include "platform/math/Scalar.h"
#include "platform/mesh/Slicer.h"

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

/// The side that faces the player once the finished dish has turned.
const Jaw Jaws[] = {{{-0.42f, 0.44f}, 0.4f}, {{-0.43f, -0.08f}, 0.39f}};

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
    mesh.Finish();
    return mesh;
}

} // namespace

std::array<Mesh, 2> Bitten(const Mesh& whole, const Vertex& inside) {
    const Mesh once = Bite(whole, Jaws[0], inside);
    return {once, Bite(once, Jaws[1], inside)};
}

} // namespace models
