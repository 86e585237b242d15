/*
 * Changes the mesh built so far as one step asks, with `Modify` choosing the function by the
 * step's verb. The smooth changes read their settings once and hand `Deform` a function of the
 * place alone, so vertices that share a place move together and the surface does not tear. The
 * others split, recolour, remap, cut or resize the mesh directly or through the mesh edits.
 */
#include "Modifiers.h"

#include "Curves.h"
#include "Expression.h"
#include "MeshEdits.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Scalar.h"
#include "platform/mesh/Slicer.h"

namespace models {

namespace {

void Wave(Mesh& mesh, const Step& step) {
    const Vector3 by = step.Vector("by"), along = step.Vector("along", Axis::Right);
    const float phase = step.Number("phase", 0);
    // The dot product counts full turns: `along` (2, 0, 0) makes two waves per unit of x.
    Deform(mesh, [=](Vector3 p) { return p + by * OnCircle(glm::dot(p, along) + phase).y; });
}

void Ruffle(Mesh& mesh, const Step& step) {
    const int count = step.Count("", 1);
    const float height = step.Number("height"), radius = step.Number("radius", 0.5f);
    Deform(mesh, [=](Vector3 p) {
        const float out = glm::length(Vector2(p)) / radius;
        // The lift grows with the square of the distance: `height` at `radius`, a quarter of it
        // halfway. A whole `count` lets the wave meet itself where `atan2` jumps from pi to -pi.
        return p + Axis::Forward * (height * out * out * std::sin(count * std::atan2(p.y, p.x)));
    });
}

void Bend(Mesh& mesh, const Step& step) {
    const Vector3 by = step.Vector("by"), along = step.Vector("along", Axis::Right);
    // `p * along` goes axis by axis, so the factor is a squared distance: with `along` (1, 0, 0) a
    // point at x = 0.5 moves by 0.25 of `by`.
    Deform(mesh, [=](Vector3 p) { return p + by * glm::dot(p * along, p * along); });
}

void Taper(Mesh& mesh, const Step& step) {
    const Vector3 by = step.Vector("by"), along = step.Vector("along", Axis::Up);
    // With `by` (-1, 0, -1) a point at height 0.5 has its x and z halved, and one at height 0
    // stays.
    Deform(mesh, [=](Vector3 p) { return p * (1.0f + by * glm::dot(p, along)); });
}

void Twist(Mesh& mesh, const Step& step) {
    const Vector3 along = Normalized(step.Vector("along", Axis::Up));
    const float degrees = step.Number("");
    Deform(mesh, [=](Vector3 p) { return AngleAxis(degrees * glm::dot(p, along), along) * p; });
}

void Roughen(Mesh& mesh, const Step& step) {
    const Vector3 by = step.Vector("by"), size = step.Size("size");
    const float seed = step.Number("seed", 0);
    Deform(mesh, [=](Vector3 p) {
        // Brings the noise from 0 to 1 into -1 to 1. The different shifts give each axis a pattern
        // of its own.
        const auto noise = [&](float shift) { return 2 * Noise(p / size + shift + 7.3f * seed) - 1; };
        return p + by * Vector3(noise(11.3f), noise(37.7f), noise(71.1f));
    });
}

void RefineToLength(Mesh& mesh, const Step& step) {
    const float longest = step.Number("");
    // With 0, halving would never make an edge short enough, and `Refine` would run into its limit
    // and throw.
    step.Require(longest > 0, "needs a length above 0");
    Refine(mesh, [=](Vector3 from, Vector3 to) { return glm::distance(from, to) > longest; });
}

void Flatten(Mesh& mesh, const Step& step) {
    const float vary = step.Number("vary", 0);
    Facet(mesh);
    // A fresh `Dice` with its default seed gives the same shades in each run.
    Dice dice;
    // `Facet` has left the vertices in threes, one triangle after the other.
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const float shade = 1 + dice.Range(-vary, vary);
        for (Vertex& vertex : std::span(&mesh.vertices[i], 3))
            vertex.color = Color32::From(vertex.color.ToColor() * Color{shade, shade, shade});
    }
}

void Gradient(Mesh& mesh, const Step& step) {
    const Color color = step.Colour("");
    const Vector3 from = step.Vector("from"), way = step.Vector("to", Axis::Up) - from;
    step.Require(way != Vector3(), "needs two different places");
    for (Vertex& vertex : mesh.vertices) {
        // From (0, 0, 0) to (0, 2, 0) a vertex at y = 0.5 gets 1 / 4 = 0.25, times the colour's
        // alpha. The test above keeps the divisor from being 0.
        const float share = color.a * Clamp01(glm::dot(vertex.position - from, way) / glm::dot(way, way));
        vertex.color = Color32::From(Lerp(vertex.color.ToColor(), Color{color.r, color.g, color.b}, share));
    }
}

void Map(Mesh& mesh, const Step& step) {
    const std::string plane = step.Word("");
    step.Require(plane == "xy" || plane == "xz" || plane == "zy", "needs xy, xz or zy");
    const Vector2 size = step.Size("size");
    // The letters x, y and z become the indices 0, 1 and 2, and the test above lets no others
    // through.
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = Vector2(vertex.position[plane[0] - 'x'], vertex.position[plane[1] - 'x']) / size + 0.5f;
}

void CutAway(Mesh& mesh, const Step& step) {
    mesh.Finish();
    const std::optional<SlicedHulls> hulls =
        Slice(mesh, {step.Vector("at"), Normalized(step.Vector("keep", Axis::Up))});
    step.Require(hulls.has_value(), "misses");
    const Color32 color = Color32::From(step.Colour("color", mesh.vertices[0].color.ToColor()));
    mesh = hulls->upper;
    // Recolours from the start of the last submesh to the end, so the submeshes can be cleared
    // only after this loop.
    for (size_t i = mesh.submeshes.back().firstIndex; i < mesh.indices.size(); ++i)
        mesh.vertices[mesh.indices[i]].color = color;
    mesh.submeshes.clear();
}

void FitToSize(Mesh& mesh, const Step& step) {
    Fit(mesh, step.Size("size"));
}

} // namespace

bool Modify(Mesh& mesh, const Step& step) {
    static const std::map<std::string, void (*)(Mesh&, const Step&)> Modifiers{
        {"wave", Wave},    {"ruffle", Ruffle},     {"bend", Bend},   {"taper", Taper},
        {"twist", Twist},  {"rough", Roughen},     {"map", Map},     {"refine", RefineToLength},
        {"flat", Flatten}, {"gradient", Gradient}, {"cut", CutAway}, {"fit", FitToSize}};
    const auto found = Modifiers.find(step.verb);
    // Leaves before the checks below, so that the caller can build the step as a shape instead.
    if (found == Modifiers.end())
        return false;
    step.Require(!mesh.indices.empty(), "comes before there is anything to change");
    step.Require(step.children.empty(), "takes no steps under it");
    found->second(mesh, step);
    return true;
}

} // namespace models
