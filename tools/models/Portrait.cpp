/*
 * Draws a mesh without a graphics context. DrawPortrait poses a copy of the mesh and scales it to
 * a square grid of samples, Rasterise notes the nearest triangle at each sample, and Shade colours
 * the samples once all triangles are in. Each pixel is then the mean of its block of samples.
 */
#include "Portrait.h"

#include "MeshEdits.h"
#include "platform/math/Scalar.h"

#include <glm/gtx/transform.hpp>

#include <limits>

namespace models {

namespace {

// Samples along each side of a pixel, so there are four in each.
constexpr int Oversampling = 2;
constexpr float FilledShare = 0.94f;

// The view runs along +z, so the negative z puts the light on the viewer's side.
const Vector3 ToLight = glm::normalize(Vector3(-0.45f, 0.65f, -0.62f));
constexpr Color KeyLight{0.33f, 0.37f, 0.37f, 0}, Ambient{0.73f, 0.67f, 0.64f, 1};
constexpr float Gloss = 0.16f, GlossTightness = 28;

Color Lit(Color surface, Vector3 normal) {
    // The light reaches a little past the edge of the lit side: it ends where the dot product is
    // about -0.18 instead of 0.
    const float facing = Clamp01(glm::dot(normal, ToLight) * 0.85f + 0.15f);
    const float glint =
        Gloss * std::pow(Clamp01(glm::dot(normal, glm::normalize(ToLight + Axis::Back))), GlossTightness);
    const Color lit = surface * (Ambient + KeyLight * facing);
    return {Clamp01(lit.r + glint), Clamp01(lit.g + glint), Clamp01(lit.b + glint), 1};
}

/// The nearest triangle at a sample, and how much each of its corners counts there.
struct Hit {
    float depth = std::numeric_limits<float>::max();
    // Points into the mesh's indices, which must stay in place until the sample is shaded.
    const uint32_t* triangle = nullptr;
    Vector3 weights;
};

void Rasterise(const Mesh& mesh, const uint32_t* triangle, int side, std::vector<Hit>& hits) {
    const auto corner = [&](int i) { return mesh.vertices[triangle[i]].position; };
    const Vector3 a = corner(0), b = corner(1), c = corner(2);
    const auto turn = [](Vector2 p, Vector2 q, Vector2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float area = turn(a, b, c);
    // Triangles that turn the other way or are seen edge-on are left out. The area is negative
    // from here on, and dividing by it makes the weights positive inside the triangle, with a sum
    // of 1.
    if (area >= 0)
        return;
    const Vector3Int from = glm::min(a, glm::min(b, c)), to = glm::max(a, glm::max(b, c));
    // There is no clipping: the mesh must already be scaled to lie within the grid.
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vector2 sample(x + 0.5f, y + 0.5f);
            const Vector3 weights = Vector3(turn(b, c, sample), turn(c, a, sample), turn(a, b, sample)) / area;
            // A smaller z is nearer, and of two equal ones the first stays. The slight tolerance
            // below lets neighbours both claim a sample on their common edge, so no gap opens
            // there.
            const float depth = glm::dot(weights, Vector3(a.z, b.z, c.z));
            if (Hit& hit = hits[y * side + x];
                std::min({weights.x, weights.y, weights.z}) > -1e-4f && depth < hit.depth)
                hit = {depth, triangle, weights};
        }
    }
}

Color Shade(const Mesh& mesh, const Picture* texture, const Hit& hit) {
    if (!hit.triangle)
        return Color::Clear;
    Vector3 normal;
    Vector2 uv;
    Color color = Color::Clear;
    for (int i = 0; i < 3; ++i) {
        const Vertex& vertex = mesh.vertices[hit.triangle[i]];
        normal += vertex.normal * hit.weights[i];
        uv += vertex.uv * hit.weights[i];
        color = color + vertex.color.ToColor() * hit.weights[i];
    }
    return Lit(texture ? color * texture->Sample(uv) : color, Normalized(normal));
}

} // namespace

Picture DrawPortrait(Mesh mesh, const Picture* texture, const Matrix4& pose, int pixels) {
    const int side = pixels * Oversampling;
    Transform(mesh, pose);
    mesh.Finish();
    // The bounds are read after the pose, so the mesh is fitted as it is seen; its depth does not
    // count. For 64 pixels the side is 128 samples and the longer extent becomes about 120, which
    // leaves nearly 4 on either side.
    const float zoom = FilledShare * side / std::max(mesh.bounds.size().x, mesh.bounds.size().y);
    Transform(mesh,
              glm::translate(Vector3(side / 2.0f)) * glm::scale(Vector3(zoom)) * glm::translate(-mesh.bounds.center()));

    std::vector<Hit> hits(side * side);
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        Rasterise(mesh, &mesh.indices[i], side, hits);

    Picture picture(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            Color sum = Color::Clear;
            // `i` counts through the block row by row: for pixel (3,5), the last sample is in row
            // 11, column 7.
            for (int i = 0; i < Oversampling * Oversampling; ++i)
                sum = sum +
                      Shade(mesh, texture,
                            hits[(y * Oversampling + i / Oversampling) * side + x * Oversampling + i % Oversampling]);
            // Dividing by the summed alpha keeps empty samples from darkening the rim. If two
            // samples of four hit, the colour is the mean of those two and the alpha is 0.5.
            if (sum.a > 0)
                picture.at(x, y) =
                    Color32::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (Oversampling * Oversampling)});
        }
    }
    return picture;
}

} // namespace models
