#include "app/util/curves/BezierSpline.h"

#include "app/util/curves/Bezier.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"

BINDABLE_ENUM(BezierControlPointMode, Free, Aligned, Mirrored);
REGISTER_SCRIPT(BezierSpline);

size_t BezierSpline::JointOf(int32_t index) const {
    Require(index >= 0 && index < ControlPointCount(), "The spline has no control point {}.", index);
    return (index + 1) / PointsPerCurve;
}

void BezierSpline::SetControlPoint(int32_t index, Vector3 point) {
    const Vector3 delta = point - _points.at(index);
    if (index % PointsPerCurve == 0)
        for (const int32_t handle : {index - 1, index + 1})
            if (handle >= 0 && handle < ControlPointCount())
                _points[handle] += delta;
    _points[index] = point;
    EnforceMode(index);
}

void BezierSpline::SetControlPointMode(int32_t index, BezierControlPointMode mode) {
    Modes.at(JointOf(index)) = mode;
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int32_t index) {
    const size_t joint = JointOf(index);
    const BezierControlPointMode mode = Modes.at(joint);
    if (mode == BezierControlPointMode::Free || joint == 0 || joint == Modes.size() - 1)
        return;
    const int32_t middle = static_cast<int32_t>(joint) * PointsPerCurve;
    const int32_t side = index <= middle ? 1 : -1;
    Vector3& enforced = _points.at(middle + side);
    Vector3 tangent = _points.at(middle) - _points.at(middle - side);
    if (mode == BezierControlPointMode::Aligned)
        tangent = Normalized(tangent) * glm::distance(_points[middle], enforced);
    enforced = _points[middle] + tangent;
}

void BezierSpline::AddCurve() {
    Require(!_points.empty() && !Modes.empty(), "A curve cannot be added to a spline without a joint.");
    const int32_t joint = ControlPointCount() - 1;
    const Vector3 end = _points.back();
    _points.insert(_points.end(), {end + Vector3(1, 1, 0), end + Vector3(2, 1, 0), end + Vector3(3, 0, 0)});
    Modes.push_back(Modes.back());
    EnforceMode(joint);
}

void BezierSpline::RemoveCurve() {
    Require(CurveCount() > 0 && !Modes.empty(), "The spline has no curve to remove.");
    _points.resize(_points.size() - PointsPerCurve);
    Modes.pop_back();
}

BezierSpline::Place BezierSpline::PlaceOf(float t) const {
    Require(CurveCount() > 0, "The spline has no curve.");
    const float along = Clamp01(t) * static_cast<float>(CurveCount());
    const int32_t curve = std::min(TruncateToInt(along), CurveCount() - 1);
    return {&_points[curve * PointsPerCurve], along - static_cast<float>(curve)};
}

Vector3 BezierSpline::GetLocalPoint(float t) const {
    const auto [p, along] = PlaceOf(t);
    return Bezier::GetPoint(p[0], p[1], p[2], p[3], along);
}

Vector3 BezierSpline::GetGlobalPoint(float t) const {
    return transform().TransformPoint(GetLocalPoint(t));
}

Vector3 BezierSpline::GetTangent(float t) const {
    const auto [p, along] = PlaceOf(t);
    return transform().TransformPoint(Bezier::GetTangent(p[0], p[1], p[2], p[3], along)) - transform().position();
}

Vector3 BezierSpline::GetNormal(Vector3 tangent) {
    return LookRotation(tangent) * Axis::Up;
}

template <class Parameter>
std::vector<float> BezierSpline::DistancesAt(int32_t steps, Parameter parameterOfStep) const {
    std::vector<float> distances{0};
    Vector2 previous = steps > 0 ? Vector2(GetLocalPoint(0)) : Vector2();
    for (int32_t step = 1; step <= steps; ++step) {
        const Vector2 point(GetLocalPoint(parameterOfStep(static_cast<float>(step))));
        distances.push_back(distances.back() + glm::distance(std::exchange(previous, point), point));
    }
    return distances;
}

std::vector<float> BezierSpline::DistancesAtEvenSteps(int32_t stepsPerCurve) const {
    const int32_t steps = SaturatingMultiply(CurveCount(), stepsPerCurve);
    return DistancesAt(steps, [steps](float step) { return step / static_cast<float>(steps); });
}

void BezierSpline::CalculateSplineLength(int32_t stepsPerCurve) {
    _splineLength = DistancesAtEvenSteps(stepsPerCurve).back();
}

void BezierSpline::CalculateVertexPath() {
    Require(VertexPathMinDistance > 0, "The spacing of a spline's path must be above 0.");
    _distances = DistancesAtEvenSteps(StepsPerCurve);
    _quantizedDistances = DistancesAt(TruncateToInt(_splineLength / VertexPathMinDistance),
                                      [this](float step) { return GetTForDistance(VertexPathMinDistance * step); });
}

float BezierSpline::GetTForDistance(float distance) const {
    for (size_t i = 0; i + 1 < _distances.size(); ++i) {
        if (_distances[i + 1] >= distance) {
            const float stepLength = _distances[i + 1] - _distances[i];
            const float share = stepLength > 0 ? (distance - _distances[i]) / stepLength : 0;
            return (static_cast<float>(i) + share) / static_cast<float>(_distances.size() - 1);
        }
    }
    return 1;
}

void BezierSpline::Measure() {
    CalculateSplineLength(StepsPerCurve);
    CalculateVertexPath();
}

void BezierSpline::Bind(Fields& fields) {
    BIND(StepsPerCurve, Modes, VertexPathMinDistance, _points);
    Measure();
}
