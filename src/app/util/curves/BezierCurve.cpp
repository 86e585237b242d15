#include "app/util/curves/BezierCurve.h"

#include "app/util/curves/Bezier.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(BezierCurve);

Vector3 BezierCurve::GetPoint(float t) const {
    return transform().TransformPoint(Bezier::GetPoint(Points.at(0), Points.at(1), Points.at(2), Points.at(3), t));
}

Vector3 BezierCurve::GetTangent(float t) const {
    const Vector3 tangent = Bezier::GetTangent(Points.at(0), Points.at(1), Points.at(2), Points.at(3), t);
    return transform().TransformPoint(tangent) - transform().position();
}

void BezierCurve::Bind(Fields& fields) {
    BIND(LineSteps, Points);
}
