#pragma once

#include "platform/math/Bounds.h"

#include <array>
#include <span>
#include <vector>

struct SplineResult {
    Vector3 Position, Tangent;
};

/// A cubic segment that can also be walked by length. Measuring one whose samples coincide is an error.
class SvgBSpline {
public:
    /// Samples for the table of lengths and for the bounds.
    int32_t Iterations = 100;

    SvgBSpline(Vector3 p1, Vector3 c1, Vector3 c2, Vector3 p2) : _points{p1, c1, c2, p2} {}

    bool EnableDistanceMap() const { return _enableDistanceMap; }
    /// Switching it on measures the segment anew.
    void EnableDistanceMap(bool value);
    float Length();
    Bounds GetBounds() const;

    /// Both stop at the ends.
    float DistanceToProgress(float distance);
    float ProgressToDistance(float progress);

    Vector3 EvaluatePosition(float t) const;
    Vector3 EvaluateTangent(float t) const;
    SplineResult Evaluate(float t) const { return {EvaluatePosition(t), EvaluateTangent(t)}; }
    Vector3 EvaluatePositionFromDistance(float distance) { return EvaluatePosition(DistanceToProgress(distance)); }
    SplineResult EvaluateFromDistance(float distance) { return Evaluate(DistanceToProgress(distance)); }
    /// Fills `positions` with samples at even steps of t, both ends included.
    void EvaluatePositions(std::span<Vector3> positions) const;

private:
    struct Mark {
        float distance, progress;
    };

    std::vector<Vector3> Samples() const;
    void Measure();
    float Convert(float value, float Mark::*from, float Mark::*to);

    std::array<Vector3, 4> _points;
    /// Rising in both parts; empty until the segment is measured.
    std::vector<Mark> _marks;
    bool _enableDistanceMap = false;
};
