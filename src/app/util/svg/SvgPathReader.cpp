/*
 * Turns the text of an SVG path into a flat list of points. `GeneratePath` cuts the text into
 * commands, and `Follow` carries them out in order, with H, V and C starting from the last point
 * already in the path. Curves become samples along a spline, drawn from an allowance that the
 * reader keeps across its paths. Mirroring, scaling and the removal of repeated points come last,
 * once the whole path is known.
 */
#include "app/util/svg/SvgPathReader.h"

#include "app/util/VectorExtensions.h"
#include "app/util/svg/SvgBSpline.h"
#include "platform/core/Error.h"

namespace {

/// Of several H in a row, or several V, only the last is kept.
std::vector<SvgCommand> SplitCommands(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::vector<SvgCommand> commands;
    for (auto start = text.begin(); start != text.end();) {
        // The search skips the character at `start`: a command's own letter would end its piece at
        // once, and the loop would never advance.
        const auto end = std::find_if(start + 1, text.end(), isLetter);
        if ((*start == 'H' || *start == 'V') && !commands.empty() && commands.back().Command() == *start)
            commands.pop_back();
        commands.push_back(SvgCommand::Parse({start, end}));
        start = end;
    }
    return commands;
}

Vector2 LastPointOf(const SvgPath& path) {
    Require(!path.Points.empty(), "An SVG path must begin with a point.");
    return path.Points.back();
}

/// Drops each point that lies on the one before it; the last comes before the first.
void RemoveRepeatedPoints(SvgPath& path) {
    constexpr float SameSquaredDistance = 9.99999944e-11f;
    // Beginning with the last point lets a closing point stand for the first: (0,0), (1,0), (1,0),
    // (0,0) becomes (1,0), (0,0). A path of one point ends up empty, and one of none is an error.
    Vector2 previous = LastPointOf(path);
    std::vector<Vector2> kept;
    for (const Vector2 point : path.Points)
        if (const Vector2 step = point - std::exchange(previous, point); glm::dot(step, step) >= SameSquaredDistance)
            kept.push_back(point);
    path.Points = std::move(kept);
}

} // namespace

SvgPath SvgPathReader::GeneratePath(std::string_view pathString) {
    SvgPath path;
    for (const SvgCommand& command : SplitCommands(pathString))
        Follow(command, path);
    Vector2IntExtensions::MirrorVertical(path.Points, {});
    Vector2IntExtensions::Scale(path.Points, _scaling);
    RemoveRepeatedPoints(path);
    return path;
}

void SvgPathReader::Follow(const SvgCommand& command, SvgPath& path) {
    const auto argument = [&](size_t index) {
        Require(index < command.Arguments().size(), "The SVG command {} has too few numbers.", command.Command());
        return command.Arguments()[index];
    };
    const auto point = [&](size_t index) { return Vector2(argument(2 * index), argument(2 * index + 1)); };
    switch (command.Command()) {
    case 'M':
    case 'L':
        path.Points.push_back(point(0));
        break;
    case 'H':
        path.Points.emplace_back(argument(0), LastPointOf(path).y);
        break;
    case 'V':
        path.Points.emplace_back(LastPointOf(path).x, argument(0));
        break;
    case 'C':
        AppendCurve(point(0), point(1), point(2), path);
        break;
    case 'Z':
        path.IsClosed = true;
        break;
    default:
        break;
    }
}

void SvgPathReader::AppendCurve(Vector2 control1, Vector2 control2, Vector2 end, SvgPath& path) {
    constexpr int32_t FewestSamples = 3;
    SvgBSpline curve({LastPointOf(path), 0}, {control1, 0}, {control2, 0}, {end, 0});
    // The density counts in the drawing's units, before `_scaling`. At 0.5 points a unit, a curve
    // 20 long gets 10 samples, and one 2 long gets 3 instead of 1.
    const size_t count = std::max(FewestSamples, RoundToInt(curve.Length() * _pointsPerUnit));
    // Checked before the subtraction, as the unsigned allowance would wrap around below zero, and
    // before memory is taken for the samples.
    Require(count <= _curvePointsLeft, "The SVG's curves need more than {} points.", SvgParser::MostCurvePoints);
    _curvePointsLeft -= count;
    std::vector<Vector3> samples(count);
    curve.EvaluatePositions(samples);
    for (const Vector3& sample : samples)
        path.Points.emplace_back(sample);
}
