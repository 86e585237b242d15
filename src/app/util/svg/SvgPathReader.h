/*
 * Builds point lists from path text; one allowance of curve points serves all calls of
 * `GeneratePath` and is never refilled, so a reader lasts for one drawing.
 */
#pragma once

#include "app/util/svg/SvgCommand.h"
#include "app/util/svg/SvgParser.h"

/// Flattens the paths of one drawing into points.
class SvgPathReader {
public:
    SvgPathReader(float pointsPerUnit, float scaling) : _pointsPerUnit(pointsPerUnit), _scaling(scaling) {}

    SvgPath GeneratePath(std::string_view pathString);

private:
    void Follow(const SvgCommand& command, SvgPath& path);
    void AppendCurve(Vector2 control1, Vector2 control2, Vector2 end, SvgPath& path);

    float _pointsPerUnit, _scaling;
    size_t _curvePointsLeft = SvgParser::MostCurvePoints;
};
