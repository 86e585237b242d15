/*
 * Turns flat outlines into a solid that lies evenly about z = 0. `BuildExtrusion` gathers the
 * placed outlines from the step tree, `Extruder` makes walls and two faces from them, and `Puff`
 * may then swell the result. The direction of an outline matters throughout: a positive signed
 * area adds material, while a hole runs the other way, which makes `IsInside` subtract it and
 * points its wall normals into the opening. The placement of the extruded step itself is left to
 * the caller.
 */
#include "Extrusion.h"

#include "Curves.h"
#include "MeshEdits.h"
#include "Outlines.h"
#include "platform/math/Scalar.h"

#include <glm/gtx/transform.hpp>

#include <algorithm>

namespace models {

namespace {

/// A corner whose mitre is longer than this turns by more than about 60 degrees, and is shaded as an edge.
constexpr float SmoothestMitre = 1.15f;

void CollectOutlines(const Step& block, const Matrix4& placement, bool inHole, std::vector<Outline>& outlines) {
    for (const Step& step : block.children) {
        if (IsOutline(step)) {
            step.Require(step.children.empty(), "takes no steps under it in an extrusion");
            outlines.push_back(Placed(BuildOutline(step), placement * step.Placement()));
            if (inHole)
                std::ranges::reverse(outlines.back());
        } else if (IsFlat(step)) {
            // Below a hole `inHole` stays true, so a hole within a hole still subtracts.
            CollectOutlines(step, placement * step.Placement(), inHole || step.verb == "hole", outlines);
        }
    }
}

/// The distance to the nearest outline, smoothed so that it has no ridge where two are equally near.
float SoftDistance(const std::vector<Outline>& outlines, Vector2 point) {
    // The integral of 1 / r^3 along a straight line at distance d is 2 / d^2.
    double integral = 0;
    for (const Outline& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const glm::dvec2 a = outline[i] - point, b = outline[(i + 1) % outline.size()] - point;
            const double toA = glm::length(a), toB = glm::length(b);
            // The 1e-14 keeps the division finite for a point on the edge, where the product and
            // the dot product cancel. At the centre of a 2 by 2 square each edge adds 1.414, the
            // sum is 5.657 and the result 0.59, though the edges are 1 away.
            integral += glm::distance(a, b) * (toA + toB) / (toA * toB * (toA * toB + glm::dot(a, b)) + 1e-14);
        }
    }
    return static_cast<float>(std::sqrt(2 / integral));
}

bool IsInside(const std::vector<Outline>& outlines, Vector2 point) {
    int layers = 0;
    for (const Outline& outline : outlines)
        if (Contains(outline, point))
            layers += SignedArea(outline) > 0 ? 1 : -1;
    return layers > 0;
}

/// A honeycomb of points, `spacing` apart, that keep clear of the outlines.
std::vector<Vector2> InnerPoints(const std::vector<Outline>& outlines, float spacing) {
    float reach = 0;
    for (const Outline& outline : outlines)
        for (const Vector2 point : outline)
            reach = std::max(reach, glm::length(point));
    const Vector2 pitch = spacing * Vector2(1, std::sqrt(0.75f));
    // A spacing of 0 gives -1, so the loops do not run and there are no inner points.
    const int count = spacing > 0 ? static_cast<int>(reach / pitch.y) : -1;
    std::vector<Vector2> points;
    for (int row = -count; row <= count; ++row) {
        for (int column = -count; column <= count; ++column) {
            // Odd rows shift by half a step. Below row 0 `row % 2` is -1 and the shift goes left,
            // which continues the same pattern.
            const Vector2 point = pitch * Vector2(column + 0.5f * (row % 2), row);
            if (IsInside(outlines, point) && SoftDistance(outlines, point) > 0.4f * spacing)
                points.push_back(point);
        }
    }
    return points;
}

/// Makes a wall around each outline, and a front and a back face between the walls.
class Extruder {
public:
    // The bevel takes at most half the depth, so those of the two faces cannot cross. Without a
    // bevel `_pieces` is 0 and the wall is a single row of squares.
    explicit Extruder(const Step& step)
        : _halfDepth(step.Number("depth") / 2), _bevel(step.Number("bevel", 0)),
          _bevelDepth(std::min(_bevel > 0 ? step.Number("shoulder", _bevel) : 0, _halfDepth)),
          _pieces(_bevel > 0 ? step.Count("smooth", 1, 2) : 0) {
        step.Require(_halfDepth > 0 && _bevel >= 0, "needs a depth above 0 and a bevel of 0 or more");
    }

    Mesh Build(const std::vector<Outline>& outlines, float spacing) const {
        Mesh mesh, face;
        std::vector<Outline> rims;
        for (const Outline& outline : outlines) {
            AddWall(mesh, outline);
            Outline& rim = rims.emplace_back();
            for (size_t i = 0; i < outline.size(); ++i)
                rim.push_back(WallVertex(outline, i, {}, 2 * _pieces + 1).position);
        }
        const std::vector<Vector2> innerPoints = InnerPoints(rims, spacing);
        face.indices = Triangulate(rims, innerPoints);
        // Joins the list after `Triangulate`, which would otherwise take these points for one more
        // outline. The vertices below must stand in the order that the indices count in: rims
        // first, then inner points.
        rims.push_back(innerPoints);
        for (const Outline& points : rims)
            for (const Vector2 point : points)
                face.vertices.push_back({{point, _halfDepth}, Axis::Forward});
        Append(mesh, face);
        Transform(face, glm::scale(Vector3(1, 1, -1)));
        Append(mesh, face);
        return mesh;
    }

private:
    /// Rows run from the rim of the front face to that of the back face.
    Vertex WallVertex(const Outline& outline, size_t point, Vector2 outwards, int row) const {
        const float side = row > _pieces ? 1 : -1;
        // With 2 pieces, rows 0 to 5 have `piece` 2, 1, 0, 0, 1, 2. Rows 0 to 2 lie on the -z
        // side, and the step from row 2 to row 3 is the straight wall.
        const int piece = row > _pieces ? row - _pieces - 1 : _pieces - row;
        // The exact 0 and 1 put the end rows at just `_halfDepth`, where the faces are, so wall
        // and face meet without a gap. Testing for 0 first gives a wall without bevel its sideways
        // normal.
        const Vector2 arc = piece == 0         ? Vector2(1, 0)
                            : piece == _pieces ? Vector2(0, 1)
                                               : OnCircle(0.25f * piece / _pieces);
        const Vector2 place = outline[point] - Mitre(outline, point) * _bevel * (1 - arc.x);
        // The bevel is a quarter of an ellipse, whose normal takes each radius for the other axis.
        const Vector2 normal = _pieces ? glm::normalize(arc * Vector2(_bevelDepth, _bevel)) : arc;
        return {{place, side * (_halfDepth - _bevelDepth * (1 - arc.y))}, {outwards * normal.x, side * normal.y}};
    }

    void AddWall(Mesh& mesh, const Outline& outline) const {
        const size_t count = outline.size();
        std::vector<std::pair<size_t, Vector2>> columns;
        for (size_t i = 0; i < count; ++i) {
            if (glm::length(Mitre(outline, i)) < SmoothestMitre) {
                columns.emplace_back(i, Normalized(Mitre(outline, i)));
                continue;
            }
            // A sharp corner gets two columns in one place, one with the normal of each edge, and
            // `AddTriangle` drops the empty squares between them. The corners of a square have
            // mitres of 1.41, so it gets 8 columns.
            for (const Vector2 edge :
                 {outline[i] - outline[(i + count - 1) % count], outline[(i + 1) % count] - outline[i]})
                columns.emplace_back(i, Normalized(Vector2(edge.y, -edge.x)));
        }
        AddGrid(mesh, columns.size(), 2 * _pieces + 1, [&](int column, int row) {
            const auto [point, outwards] = columns[column % columns.size()];
            return WallVertex(outline, point, outwards, row);
        });
    }

    float _halfDepth, _bevel, _bevelDepth;
    int _pieces;
};

/// Thickens the mesh away from its outlines, by `swell` of its thickness where it is farthest from them.
void Puff(Mesh& mesh, const std::vector<Outline>& outlines, float swell) {
    float farthest = 1e-3f;
    for (const uint32_t index : mesh.indices)
        farthest = std::max(farthest, SoftDistance(outlines, mesh.vertices[index].position));
    // At an outline `near` is 1 and the thickness stays. Halfway to the farthest distance it is
    // 0.5, which gives 0.75 of `swell`.
    Deform(mesh, [&](Vector3 position) {
        const float near = 1 - Clamp01(SoftDistance(outlines, position) / farthest);
        return position * Vector3(1, 1, 1 + swell * (1 - near * near));
    });
}

} // namespace

// `all_of` holds for no children, so an empty group is flat too. `BuildExtrusion` throws when
// nothing but such groups is under it.
bool IsFlat(const Step& step) {
    const bool holdsOthers = step.verb == "group" || step.verb == "hole";
    return IsOutline(step) || (holdsOthers && std::ranges::all_of(step.children, IsFlat));
}

Mesh BuildExtrusion(const Step& step) {
    std::vector<Outline> outlines;
    CollectOutlines(step, Matrix4(1), false, outlines);
    step.Require(!outlines.empty(), "needs an outline under it");
    Mesh mesh = Extruder(step).Build(outlines, step.Number("grid", 0));
    // The factor makes `puff` the height that a face gains: depth 0.2 and puff 0.05 give a swell
    // of 0.5, which lifts z from 0.1 to 0.15. Without `grid` the faces have no vertices between
    // their rims to lift.
    if (step.Has("puff"))
        Puff(mesh, outlines, 2 * step.Number("puff") / step.Number("depth"));
    return mesh;
}

} // namespace models
