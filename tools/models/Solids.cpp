/*
 * Builds the meshes of the solid steps as grids of vertices, each worked out from its column and
 * row. Sphere, cylinder, torus and lathe are profiles that Revolve turns about the y axis; box and
 * tube fill their grids directly. ProfileThrough makes the profile for cylinder and lathe, closing
 * it at the axis and choosing its normals. Revolve takes the order of the points as it comes, so
 * each profile has to run upwards on the outside.
 */
#include "Solids.h"

#include "Curves.h"
#include "MeshEdits.h"
#include "platform/math/Scalar.h"

#include <glm/gtx/transform.hpp>

#include <algorithm>

namespace models {

namespace {

/// A profile's corner that turns by more than about 50 degrees is shaded as an edge.
constexpr float SmoothestCrease = 0.65f;

/// A point of a profile: x is the distance from the axis, y the height.
struct ProfilePoint {
    // A sharp corner is listed twice, at the same place with two normals.
    Vector2 place, normal;
};
using Profile = std::vector<ProfilePoint>;

/// `profile` runs upwards on the outside.
Mesh Revolve(const Profile& profile, int sides) {
    Mesh mesh;
    AddGrid(mesh, sides, profile.size() - 1, [&](int side, int row) {
        // The last column repeats the first exactly, so the seam closes. The half puts flat sides
        // on the axes: four sides have their corners at 45, 135, 225 and 315 degrees.
        const Vector2 way = OnCircle((side % sides + 0.5f) / sides);
        const auto around = [&](Vector2 v) { return Vector3(v.x * way.y, v.y, v.x * way.x); };
        return Vertex{around(profile[row].place), around(profile[row].normal)};
    });
    return mesh;
}

/// Runs from the axis through `points` back to the axis.
Profile ProfileThrough(Outline points) {
    points.insert(points.begin(), {0, points.front().y});
    points.push_back({0, points.back().y});
    // Removes an end that was already on the axis and is now there twice; a stretch of no length
    // would have no direction.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // A profile that was written from top to bottom is turned round, or its normals would point
    // inwards.
    if (SignedArea(points) < 0)
        std::ranges::reverse(points);

    Profile profile;
    for (size_t i = 0; i < points.size(); ++i) {
        // At the axis the profile goes on in its own mirror image.
        const auto mirrored = [](Vector2 point) { return Vector2(-point.x, point.y); };
        // For a flat bottom, the mirror image makes both stretches run along +x, so the centre
        // gets a single normal that points straight down.
        const Vector2 in = points[i] - (i > 0 ? points[i - 1] : mirrored(points[1]));
        const Vector2 out = (i + 1 < points.size() ? points[i + 1] : mirrored(points[i - 1])) - points[i];
        const auto add = [&](Vector2 along) { profile.push_back({points[i], Normalized(Vector2(along.y, -along.x))}); };
        if (glm::dot(Normalized(in), Normalized(out)) > SmoothestCrease) {
            // The sum is not normalised first, so the normal leans towards that of the longer
            // stretch.
            add(in + out);
        } else {
            add(in);
            add(out);
        }
    }
    return profile;
}

} // namespace

Mesh BuildBox(const Step& step) {
    const Vector3 half = glm::abs(step.Size("size")) * 0.5f;
    // Limited to the smallest half, where the flat part between the eighths is used up.
    const float round = std::clamp(step.Number("round", 0), 0.0f, std::min({half.x, half.y, half.z}));
    const int pieces = step.Count("smooth", 1, 2);
    // A ball whose eighths are pulled apart. Every seam is listed twice, once for each of the eighths that it joins.
    std::vector<Vector2> quarter;
    for (int piece = 0; piece < pieces; ++piece)
        quarter.push_back(OnCircle(0.25f * piece / pieces));
    // Written out so that its x is exactly 0.
    quarter.emplace_back(0, 1);
    const int each = pieces + 1;
    Mesh mesh;
    AddGrid(mesh, 4 * each, 2 * each + 1, [&](int column, int row) {
        const Vector2 signs[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
        // The last column falls back into the first quadrant and closes the box. Odd quadrants
        // read the quarter backwards, which carries the way on round the box without a jump.
        const int quadrant = column / each % 4, piece = column % each;
        const Vector2 way = quarter[quadrant % 2 ? pieces - piece : piece];
        // With 2 pieces there are 8 rows of points: 0 and 7 are the centres of bottom and top, 1
        // to 3 are the lower eighths and 4 to 6 the upper ones.
        const bool upper = row > each, pole = row == 0 || row == 2 * each + 1;
        const Vector2 rise = quarter[pole ? pieces : upper ? row - each - 1 : each - row];
        const Vector3 sign(signs[quadrant].x, upper ? 1 : -1, signs[quadrant].y);
        const Vector3 normal = sign * Vector3(way.y * rise.x, rise.y, way.x * rise.x);
        const Vector3 position = sign * (half - round) + normal * round;
        return Vertex{pole ? Vector3(0, position.y, 0) : position, normal};
    });
    // Without rounding, the points of each eighth fall together in its corner, and the ball's
    // normals there match none of the flat faces.
    if (round == 0)
        Facet(mesh);
    return mesh;
}

Mesh BuildSphere(const Step& step) {
    const int sides = step.Count("sides", 3, 14), rings = (sides + 1) / 2;
    Profile profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Runs from the bottom to the top. The factor sets x to exactly 0 at both poles.
        const Vector2 way = OnCircle(0.5f * ring / rings - 0.25f) * Vector2(ring % rings != 0, 1);
        profile.push_back({way * 0.5f, way});
    }
    Mesh mesh = Revolve(profile, sides);
    Transform(mesh, glm::scale(step.Size("size")));
    return mesh;
}

Mesh BuildCylinder(const Step& step) {
    const Vector3 size = glm::abs(step.Size("size"));
    // The corners on the axis are there only as neighbours for rounding the other two;
    // ProfileThrough adds the axis again. A `top` of 0 makes a cone.
    const Outline corners{
        {0, -size.y / 2}, {size.x / 2, -size.y / 2}, {step.Number("top", 1) * size.x / 2, size.y / 2}, {0, size.y / 2}};
    const float round = step.Number("round", 0);
    const int pieces = step.Count("smooth", 2, 3);
    Outline points;
    for (const size_t i : {1, 2})
        std::ranges::copy(RoundCorner(corners, i, round, pieces), std::back_inserter(points));
    Mesh mesh = Revolve(ProfileThrough(points), step.Count("sides", 3, 16));
    // The profile uses the radius along x, so z is stretched afterwards: for a size of 2,1,3 by
    // 1.5.
    Transform(mesh, glm::scale(Vector3(1, 1, size.z / size.x)));
    return mesh;
}

Mesh BuildTorus(const Step& step) {
    const Vector2 radii = step.Size("thickness", Vector3(0.25f)) * 0.5f;
    // `size` is the outer diameter: with the default values the tube's middle runs at 0.5 - 0.125
    // = 0.375 from the axis.
    const float middle = step.Number("size", 1) / 2 - radii.x;
    const int pieces = step.Count("smooth", 3, 8);
    Profile profile;
    for (float piece = 0; piece <= pieces; ++piece) {
        const Vector2 way = OnCircle(piece / pieces);
        // Dividing by the radii gives the normal of an ellipse; `way` alone would be right only
        // for a circle.
        profile.push_back({Vector2(middle, 0) + way * radii, glm::normalize(way / radii)});
    }
    return Revolve(profile, step.Count("sides", 3, 20));
}

Mesh BuildLathe(const Step& step) {
    const std::vector<Vector3> curve = SmoothCurve(step.Points("points", 2), step.Count("smooth", 1, 1), false);
    const Outline points(curve.begin(), curve.end());
    // With every point on the axis there would be nothing to turn.
    step.Require(std::ranges::any_of(points, [](Vector2 point) { return point.x > 0; }), "has no width");
    return Revolve(ProfileThrough(points), step.Count("sides", 3, 16));
}

Mesh BuildTube(const Step& step) {
    const std::vector<Vector3> path = SmoothCurve(step.Points("points", 2), step.Count("smooth", 1, 3), false);
    const int sides = step.Count("sides", 3, 8), endRings = (sides + 3) / 4, last = path.size() - 1;
    const auto radius = [&](int i) { return Along(step.Numbers("width"), 1.0f * i / last) / 2; };

    // Each ring's frame is the one before, turned no more than the path turns, so the tube does not twist.
    struct Ring {
        // `ahead` and `across` are at right angles. `narrowing` is the radius lost per unit of
        // length and tilts the normals of a tapering tube.
        Vector3 ahead, across;
        float narrowing;
    };
    std::vector<Ring> rings;
    for (int i = 0; i <= last; ++i) {
        const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
        const Vector3 stretch = path[after] - path[before], ahead = Normalized(stretch);
        step.Require(ahead != Vector3(), "stands still between two points");
        // The first ring has none before it and takes a fixed axis, a different one if the path
        // runs nearly along z, where too little of the first would be left at right angles to it.
        const Vector3 guide = i > 0 ? rings.back().across : std::abs(ahead.z) < 0.9f ? Axis::Forward : Axis::Up;
        rings.push_back({ahead, Normalized(guide - ahead * glm::dot(guide, ahead)),
                         (radius(before) - radius(after)) / glm::length(stretch)});
    }

    Mesh mesh;
    AddGrid(mesh, sides, last + 2 * endRings, [&](int side, int row) {
        // Rows before and after the path make the round ends. With `last` 3 and 2 end rings, rows
        // 0 and 1 belong to the first point with `beyond` -2 and -1, rows 2 to 5 follow the path,
        // and rows 6 and 7 close the far end.
        const int i = std::clamp(row - endRings, 0, last), beyond = row - endRings - i;
        const Ring& ring = rings[i];
        const Vector2 way = OnCircle(1.0f * side / sides);
        // The outermost ring shrinks to exactly one point on the path's line.
        const Vector2 dome = OnCircle(0.25f * beyond / endRings) * Vector2(std::abs(beyond) < endRings, 1);
        const Vector3 out =
            (ring.across * way.x + glm::cross(ring.ahead, ring.across) * way.y) * dome.x + ring.ahead * dome.y;
        return Vertex{path[i] + out * radius(i), Normalized(out + ring.ahead * (beyond ? 0 : ring.narrowing))};
    });
    return mesh;
}

} // namespace models
