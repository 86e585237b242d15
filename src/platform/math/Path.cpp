/*
 * Turns points into a polyline with the running length at each of its points, then finds a
 * position by searching those lengths. A smooth path is first sampled into short straight pieces,
 * so `At` treats both shapes alike.
 */
#include "platform/math/Path.h"

#include "platform/math/Scalar.h"

#include <glm/gtx/spline.hpp>

namespace {

std::vector<Vector3> SampleSplineThrough(const std::vector<Vector3>& points) {
    constexpr int SamplesPerSpan = 24;
    const size_t last = points.size() - 1;
    std::vector<Vector3> samples;
    for (size_t i = 0; i < last; ++i) {
        // The first and last spans lack an outer neighbour, so their own end point stands in.
        const Vector3 before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 2, last)];
        for (int sample = 0; sample < SamplesPerSpan; ++sample)
            samples.push_back(glm::catmullRom(before, points[i], points[i + 1], after, float(sample) / SamplesPerSpan));
    }
    // Each span stops at 23/24, so the end is added here.
    samples.push_back(points.back());
    return samples;
}

} // namespace

Path::Path(std::vector<Vector3> points, PathShape shape) : _points(std::move(points)), _distances{0} {
    // A repeated point would put a loop into the spline.
    _points.erase(std::unique(_points.begin(), _points.end()), _points.end());
    if (shape == PathShape::Smooth)
        _points = SampleSplineThrough(_points);
    for (size_t i = 1; i < _points.size(); ++i)
        _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
}

Vector3 Path::At(float t) const {
    const float distance = Clamp01(t) * _distances.back();
    // With lengths 0, 3, 4 and `t` 0.5 the distance is 2: `next` is 1 and the blend 2/3.
    const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size())
        return _points.back();
    return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
}
