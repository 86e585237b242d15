#include "app/util/svg/SvgBSpline.h"

#include "app/util/VectorExtensions.h"
#include "app/util/curves/Bezier.h"
#include "platform/core/Error.h"

void SvgBSpline::EnableDistanceMap(bool value) {
    if (value)
        Measure();
    _enableDistanceMap = value;
}

float SvgBSpline::Length() {
    if (_marks.empty())
        Measure();
    return _marks.back().distance;
}

Bounds SvgBSpline::GetBounds() const {
    return Vector3Extensions::GetBounds(Samples());
}

float SvgBSpline::DistanceToProgress(float distance) {
    return Convert(distance, &Mark::distance, &Mark::progress);
}

float SvgBSpline::ProgressToDistance(float progress) {
    return Convert(progress, &Mark::progress, &Mark::distance);
}

Vector3 SvgBSpline::EvaluatePosition(float t) const {
    return Bezier::GetPoint(_points[0], _points[1], _points[2], _points[3], t);
}

Vector3 SvgBSpline::EvaluateTangent(float t) const {
    return Bezier::GetTangent(_points[0], _points[1], _points[2], _points[3], t);
}

void SvgBSpline::EvaluatePositions(std::span<Vector3> positions) const {
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] =
            EvaluatePosition(InverseLerp(0, static_cast<float>(positions.size() - 1), static_cast<float>(i)));
}

std::vector<Vector3> SvgBSpline::Samples() const {
    Require(Iterations > 1, "A curve needs at least two samples.");
    std::vector<Vector3> samples(Iterations);
    EvaluatePositions(samples);
    return samples;
}

void SvgBSpline::Measure() {
    const std::vector<Vector3> samples = Samples();
    const float step = 1 / static_cast<float>(Iterations - 1);
    std::vector<Mark> marks{{0, 0}};
    for (size_t i = 1; i < samples.size(); ++i) {
        const float distance = marks.back().distance + glm::distance(samples[i - 1], samples[i]);
        Require(distance > marks.back().distance, "A curve that stands still cannot be measured.");
        marks.push_back({distance, step * static_cast<float>(i)});
    }
    _marks = std::move(marks);
}

float SvgBSpline::Convert(float value, float Mark::*from, float Mark::*to) {
    if (!_enableDistanceMap)
        EnableDistanceMap(true);
    const auto next = std::ranges::lower_bound(_marks.begin() + 1, _marks.end() - 1, value, {}, from);
    const Mark &before = next[-1], &after = *next;
    return Lerp(before.*to, after.*to, InverseLerp(before.*from, after.*from, value));
}
