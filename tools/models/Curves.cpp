/*
 * Holds the arithmetic for curves, closed outlines and repeating noise. The functions keep no
 * state, so equal input gives equal output. Outlines are closed without repeating their first
 * point, and indexes past the end wrap round.
 */
#include "Curves.h"

#include "platform/math/Scalar.h"

#include <glm/gtx/spline.hpp>

namespace models {

namespace {

float LatticeValue(Vector3Int cell, Vector3Int period) {
    // The remainder of a negative number is negative in C++, hence the second step: with a period
    // of 4, cell -1 becomes 3. The period must be above zero on each axis.
    const glm::uvec3 wrapped((cell % period + period) % period);
    uint32_t bits = wrapped.x * 0x8DA6B343u ^ wrapped.y * 0xD8163841u ^ wrapped.z * 0xCB1AB31Fu ^ 0x9E3779B9u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // 24 bits fit a float exactly, so the result stays below 1 and is not rounded up to it.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

} // namespace

Vector2 OnCircle(float turns) {
    // Dropping whole turns makes the end of a full circle meet its start exactly.
    const float angle = 2 * Pi * glm::fract(turns);
    return {std::cos(angle), std::sin(angle)};
}

std::vector<Vector3> SmoothCurve(const std::vector<Vector3>& points, int pieces, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) {
        // Before the start, point -1 is twice point 0 less point 1. For an index inside the range
        // the formula gives the point itself.
        const int inside = std::clamp(i, 0, count - 1);
        // An open curve runs straight on beyond its ends.
        return closed ? points[(i + count) % count] : points[inside] * 2.0f - points[2 * inside - i];
    };
    // Four points in 3 pieces give 12 positions when closed, and 10 when open, where the last
    // point has to be added.
    std::vector<Vector3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        for (float piece = 0; piece < pieces; ++piece)
            curve.push_back(glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), piece / pieces));
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

Outline RoundCorner(const Outline& corners, size_t index, float round, int pieces) {
    const auto leg = [&](size_t other) {
        const Vector2 edge = corners[other % corners.size()] - corners[index];
        // Less than half of the edge is used, so the curves of two neighbouring corners cannot
        // meet.
        return Normalized(edge) * std::min(round, glm::length(edge) * 0.49f);
    };
    const Vector2 back = leg(index + corners.size() - 1), on = leg(index + 1);
    if (round <= 0 || back == Vector2() || on == Vector2())
        return {corners[index]};
    Outline curve;
    for (float piece = 0; piece <= pieces; ++piece) {
        // The curve runs from the end of `back` to the end of `on`, in pieces + 1 points. Halfway,
        // both weights are 1 - 0.707, so it passes the corner at 0.29 of each leg.
        const Vector2 arc = OnCircle(piece / pieces / 4);
        curve.push_back(corners[index] + back * (1 - arc.y) + on * (1 - arc.x));
    }
    return curve;
}

float Along(const std::vector<float>& values, float t) {
    // The values are spread evenly over 0 to 1, and there must be at least one. For {0, 10, 20}, t
    // = 0.75 gives place 1.5 and so 15.
    const float place = Clamp01(t) * (values.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

Outline Resampled(const Outline& outline, int count) {
    const auto point = [&](size_t i) { return outline[i % outline.size()]; };
    std::vector<float> reached{0};
    for (size_t i = 0; i < outline.size(); ++i)
        reached.push_back(reached.back() + glm::distance(point(i), point(i + 1)));
    Outline result;
    size_t edge = 0;
    for (int i = 0; i < count; ++i) {
        const float distance = reached.back() * i / count;
        // The distances rise with i, so the edge moves on from where it was. They stay below the
        // full length, which keeps `edge + 1` within `reached`.
        while (reached[edge + 1] < distance)
            ++edge;
        result.push_back(Lerp(point(edge), point(edge + 1), InverseLerp(reached[edge], reached[edge + 1], distance)));
    }
    return result;
}

Vector2 Mitre(const Outline& outline, size_t index) {
    constexpr float Bluntest = 0.5f;
    const size_t count = outline.size();
    const Vector2 in = Normalized(outline[index] - outline[(index + count - 1) % count]);
    const Vector2 out = Normalized(outline[(index + 1) % count] - outline[index]);
    const Vector2 along = Normalized(in + out);
    // Points to the right of the path, which is outwards on a counterclockwise outline. Dividing
    // by the cosine of half the turn keeps offset edges at distance 1: a right angle gives a
    // length of 1.41. The limit holds sharp corners to a length of 2.
    return Vector2(along.y, -along.x) / std::max(glm::dot(along, in), Bluntest);
}

float Noise(Vector3 at, Vector3Int period) {
    const Vector3Int cell(glm::floor(at));
    // Smoothing the fractions levels the slope at the lattice points, so no creases show between
    // cells.
    const Vector3 t = glm::smoothstep(0.0f, 1.0f, glm::fract(at));
    const auto row = [&](int y, int z) {
        return Lerp(LatticeValue(cell + Vector3Int(0, y, z), period), LatticeValue(cell + Vector3Int(1, y, z), period),
                    t.x);
    };
    const auto layer = [&](int z) { return Lerp(row(0, z), row(1, z), t.y); };
    // Flat input needs one layer, which halves the work and gives the same value.
    return t.z == 0 ? layer(0) : Lerp(layer(0), layer(1), t.z);
}

} // namespace models
