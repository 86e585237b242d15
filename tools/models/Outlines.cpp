/*
 * Turns circle, rect, polygon, blob and line steps into loops of 2D points, whose last point joins
 * the first. BuildOutline picks a builder by the step's verb, brings the loop into anticlockwise
 * order and then presses in the edge patterns that the step names. That order of work matters,
 * because the patterns find the inward side from the direction of travel. Placed moves a loop
 * afterwards and restores its direction if the placement mirrors it.
 */
#include "Outlines.h"

#include "Curves.h"
#include "platform/math/Scalar.h"

#include <algorithm>

namespace models {

namespace {

Outline CircleOutline(const Step& step, int fineness) {
    const int count = step.Count("sides", 3, 24) * fineness;
    const Vector2 radii = step.Size("size") * 0.5f;
    // A `square` of 0 gives 2, an ellipse, and 1 gives 2 / 0.1 = 20, almost a rectangle. The 0.9
    // keeps the divisor above zero.
    const float power = 2 / (1 - 0.9f * Clamp01(step.Number("square", 0)));
    Outline outline;
    for (float i = 0; i < count; ++i) {
        const Vector2 way = OnCircle(i / count + 0.25f);
        const Vector2 raised = glm::pow(glm::abs(way), Vector2(power));
        // Dividing by the length that this power gives `way` puts the point on |x|^p + |y|^p = 1.
        // On the diagonal a power of 20 reaches 0.966 of each radius, where a circle reaches
        // 0.707.
        outline.push_back(radii * way / std::pow(raised.x + raised.y, 1 / power));
    }
    return outline;
}

Outline WithRoundCorners(const Outline& corners, const Step& step, int fineness) {
    const float round = step.Number("round", 0);
    const int pieces = step.Count("smooth", 1, 4) * fineness;
    Outline outline;
    for (size_t i = 0; i < corners.size(); ++i)
        std::ranges::copy(RoundCorner(corners, i, round, pieces), std::back_inserter(outline));
    return outline;
}

Outline RectOutline(const Step& step, int fineness) {
    const Vector2 half = step.Size("size") * 0.5f;
    return WithRoundCorners({half, {-half.x, half.y}, -half, {half.x, -half.y}}, step, fineness);
}

/// The step's `points`, or its `half` followed by the mirror image of that.
std::vector<Vector3> OutlinePoints(const Step& step) {
    if (!step.Has("half"))
        return step.Points("points", 3);
    std::vector<Vector3> points = step.Points("half", 2);
    // Counts down from the size before anything is added, so the path returns on the other side
    // and no mirrored point is mirrored again. Points on the axis are not doubled: (0,1), (1,0),
    // (0,-1) gain only (-1,0). `point` is a copy because emplace_back may move the vector's
    // storage.
    for (size_t i = points.size(); i-- > 0;)
        if (const Vector3 point = points[i]; point.x != 0)
            points.emplace_back(-point.x, point.y, 0);
    return points;
}

Outline PolygonOutline(const Step& step, int fineness) {
    const std::vector<Vector3> points = OutlinePoints(step);
    return WithRoundCorners({points.begin(), points.end()}, step, fineness);
}

Outline BlobOutline(const Step& step, int fineness) {
    const std::vector<Vector3> curve = SmoothCurve(OutlinePoints(step), step.Count("smooth", 1, 4) * fineness, true);
    return {curve.begin(), curve.end()};
}

/// A brush stroke with round ends: up its right side, and back down its left.
Outline LineOutline(const Step& step, int fineness) {
    const std::vector<Vector3> path =
        SmoothCurve(step.Points("points", 2), step.Count("smooth", 1, 4) * fineness, false);
    const int last = static_cast<int>(path.size()) - 1, endPieces = 4 * fineness;
    Outline outline;
    const auto add = [&](int i, float turnsFromAhead) {
        // The direction comes from the neighbours on both sides, or from the one neighbour there
        // is at an end of the path.
        const Vector2 ahead = Normalized(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        const Vector2 way = OnCircle(turnsFromAhead) * Along(step.Numbers("width"), 1.0f * i / last) * 0.5f;
        outline.push_back(Vector2(path[i]) + ahead * way.x + Vector2(-ahead.y, ahead.x) * way.y);
    };
    for (const bool returning : {false, true}) {
        const float side = returning ? 0.25f : -0.25f;
        for (int i = 0; i <= last; ++i)
            add(returning ? last - i : i, side);
        // The half circle round an end, without its first and last point, which the two sides
        // supply. With 4 pieces the far end gets -0.125, 0 and 0.125 turns from straight ahead.
        for (int piece = 1; piece < endPieces; ++piece)
            add(returning ? 0 : last, side + 0.5f * piece / endPieces);
    }
    return outline;
}

const std::map<std::string, Outline (*)(const Step&, int)> OutlineBuilders{{"circle", CircleOutline},
                                                                           {"rect", RectOutline},
                                                                           {"polygon", PolygonOutline},
                                                                           {"blob", BlobOutline},
                                                                           {"line", LineOutline}};

/// A pattern pressed into an outline, `name=count,depth`.
struct Edging {
    const char* name;
    int pointsEach;
    /// How far in it presses, from 0 to 1, at `place` patterns along.
    float (*depth)(float place, int count);
};

// Apart from the noise, each depth is 0 at a whole `place` and 1 halfway to the next.
constexpr Edging Edgings[] = {
    {"wobble", 4,
     [](float place, int count) {
         return Noise({place, count, 0}, {count, 256, 1});
     }},
    {"wavy", 6, [](float place, int) { return 0.5f - 0.5f * OnCircle(place).x; }},
    {"scallop", 6, [](float place, int) { return 1 - std::abs(std::cos(place * Pi)); }},
    {"zigzag", 2, [](float place, int) { return 1 - std::abs(2 * glm::fract(place) - 1); }},
};

Outline WithEdging(const Outline& plain, const Edging& edging, const Step& step, int fineness) {
    // x is the number of patterns round the outline, y the depth in the outline's own units; a
    // negative depth pushes outwards.
    const Vector2 setting = step.Vector(edging.name);
    const int count = static_cast<int>(std::clamp(setting.x, 1.0f, 256.0f));
    // Enough points for the pattern, and about as many as the plain outline had. The second figure
    // is rounded up to an even one, so that a point falls on the deepest place halfway: 110 points
    // and 8 patterns give 13, hence 14.
    const int pointsEach = std::max<int>(edging.pointsEach * fineness, (plain.size() / count + 1) / 2 * 2);
    const Outline even = Resampled(plain, count * pointsEach);
    // The direction is taken over a stretch, or the corners of a coarse outline would show through.
    const size_t stretch = std::max<size_t>(1, even.size() / plain.size());
    Outline outline;
    for (size_t i = 0; i < even.size(); ++i) {
        // Adding the size before subtracting keeps the unsigned index from going below zero.
        const Vector2 along =
            Normalized(even[(i + stretch) % even.size()] - even[(i + even.size() - stretch) % even.size()]);
        outline.push_back(even[i] +
                          Vector2(-along.y, along.x) * setting.y * edging.depth(1.0f * i / pointsEach, count));
    }
    return outline;
}

} // namespace

bool IsOutline(const Step& step) {
    return OutlineBuilders.contains(step.verb);
}

// The step's verb must pass IsOutline, or the lookup throws.
Outline BuildOutline(const Step& step, int fineness) {
    Outline outline = OutlineBuilders.at(step.verb)(step, fineness);
    step.Require(SignedArea(outline) != 0, "has no area");
    // The first point stays first, so the patterns start at the same place whichever way the
    // outline was written.
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin() + 1, outline.end());
    // Patterns go on in the order of the table, not of the recipe, and each one works on the
    // result of those before it.
    for (const Edging& edging : Edgings)
        if (step.Has(edging.name))
            outline = WithEdging(outline, edging, step, fineness);
    return outline;
}

Outline Placed(Outline outline, const Matrix4& placement) {
    for (Vector2& point : outline)
        point = placement * Vector4(point, 0, 1);
    if (glm::determinant(glm::mat2(placement)) < 0)
        std::ranges::reverse(outline);
    return outline;
}

} // namespace models
