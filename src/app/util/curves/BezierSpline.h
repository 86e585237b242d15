#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Script.h"

#include <vector>

/// How the two handles of a joint are tied: not at all, in line, or in line and equally long.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

/// A chain of cubic curves in its object's space. Every third control point is a joint, and the two beside it are its
/// handles. Lengths are measured in the x-y plane. An index out of range is an error.
class BezierSpline final : public Script {
public:
    /// Samples for the length and the distance table.
    int32_t StepsPerCurve = 10;
    /// One a joint. The two end joints are always free.
    std::vector<BezierControlPointMode> Modes{2, BezierControlPointMode::Free};
    /// The spacing of `QuantizedDistances`.
    float VertexPathMinDistance = 0.1f;

    BezierSpline() { Measure(); }

    int32_t CurveCount() const { return (ControlPointCount() - 1) / PointsPerCurve; }
    int32_t ControlPointCount() const { return static_cast<int32_t>(_points.size()); }

    Vector3 GetControlPoint(int32_t index) const { return _points.at(index); }
    /// A joint takes its handles along; a handle moves the opposite one as the mode asks.
    void SetControlPoint(int32_t index, Vector3 point);
    /// The mode of the joint that the point belongs to.
    BezierControlPointMode GetControlPointMode(int32_t index) const { return Modes.at(JointOf(index)); }
    void SetControlPointMode(int32_t index, BezierControlPointMode mode);
    void AddCurve();
    void RemoveCurve();

    /// `t` runs from 0 to 1 over the whole spline.
    Vector3 GetLocalPoint(float t) const;
    Vector3 GetGlobalPoint(float t) const;
    /// In the world.
    Vector3 GetTangent(float t) const;
    static Vector3 GetNormal(Vector3 tangent);
    static Vector3 GetBinormal(Vector3 tangent, Vector3 normal) { return glm::cross(normal, tangent); }

    /// As of the last `CalculateSplineLength`.
    float SplineLength() const { return _splineLength; }
    void CalculateSplineLength(int32_t stepsPerCurve);
    /// Rebuilds the distance table and `QuantizedDistances`, going by `SplineLength` as it stands.
    void CalculateVertexPath();
    /// The length up to each of a row of points `VertexPathMinDistance` apart.
    const std::vector<float>& QuantizedDistances() const { return _quantizedDistances; }
    /// The `t` at which the spline has covered `distance`; 1 beyond its end.
    float GetTForDistance(float distance) const;

    void Bind(Fields& fields) override;

private:
    static constexpr int32_t PointsPerCurve = 3;

    /// A curve's first control point, and a parameter along that curve.
    struct Place {
        const Vector3* points;
        float t;
    };

    size_t JointOf(int32_t index) const;
    Place PlaceOf(float t) const;
    void EnforceMode(int32_t index);
    void Measure();
    std::vector<float> DistancesAtEvenSteps(int32_t stepsPerCurve) const;
    template <class Parameter>
    std::vector<float> DistancesAt(int32_t steps, Parameter parameterOfStep) const;

    std::vector<Vector3> _points{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
    float _splineLength = 0;
    std::vector<float> _distances, _quantizedDistances;
};
