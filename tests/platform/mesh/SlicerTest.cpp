/*
 * Cuts prisms by planes and checks the hulls by volume, by closedness and by the area and
 * direction of the cut face. The prisms are built here from flat outlines, so the expected numbers
 * follow from simple areas times a depth of 2. The upper hull is the part on the side to which the
 * plane's normal points. Its cut face therefore looks against the normal, and that of the lower
 * hull along it.
 */
#include "platform/mesh/Slicer.h"

#include "platform/math/Quaternion.h"
#include "platform/mesh/Triangulation.h"
#include "support/ProcessTest.h"

#include <glm/gtx/transform.hpp>

namespace {

using SlicerTest = ProcessTest;

Outline SquareAt(float x, float y, float half) {
    return {{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}};
}

// The same square run backwards, as a hole has to turn the other way from the outline around it.
Outline HoleAt(float x, float y, float half) {
    const Outline square = SquareAt(x, y, half);
    return {square.rbegin(), square.rend()};
}

/// `outlines` from z = -1 to z = 1.
Mesh Prism(const std::vector<Outline>& outlines) {
    Mesh mesh;
    for (const Outline& outline : outlines) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (uint32_t i = 0; i < outline.size(); ++i) {
            // Each point becomes two vertices, the even one at z = -1 and the odd one at z = 1, so
            // point 3 of the first outline gives vertices 6 and 7. The rest of the function relies
            // on this pairing.
            mesh.vertices.insert(mesh.vertices.end(), {{{outline[i], -1}}, {{outline[i], 1}}});
            // The remainder joins the last point to the first and so closes the ring of side
            // walls.
            const uint32_t here = first + 2 * i, next = first + 2 * ((i + 1) % outline.size());
            mesh.indices.insert(mesh.indices.end(), {here, next, next + 1, here, next + 1, here + 1});
        }
    }
    const std::vector<uint32_t> face = Triangulate(outlines);
    // The first half of the loop makes the face at z = 1 from the odd vertices. The second half
    // walks the same triangles backwards over the even ones, which turns their winding round so
    // that the other face looks outwards too.
    for (size_t i = 0; i < 2 * face.size(); ++i)
        mesh.indices.push_back(i < face.size() ? 2 * face[i] + 1 : 2 * face[2 * face.size() - 1 - i]);
    mesh.Finish();
    return mesh;
}

/// The area of the cut face, every triangle of which must face `outwards`.
float CutArea(const Mesh& hull, Vector3 outwards) {
    float area = 0;
    for (size_t i = hull.submeshes.back().firstIndex; i < hull.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return hull.vertices[hull.indices[i + k]]; };
        const Vector3 twice =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(twice, outwards), -1e-4f);
        EXPECT_NEAR(glm::dot(corner(0).normal, outwards), 1, 1e-4f);
        area += glm::length(twice) / 2;
    }
    return area;
}

/// A plate with three holes, an island in one of them, and a notched piece beside it: an area of 64 - 12 + 1 + 3.
const std::vector<Outline> Riddled{SquareAt(0, 0, 4),    HoleAt(-2, 0, 1),
                                   HoleAt(2, 0, 1),      HoleAt(0, 2.5f, 1),
                                   SquareAt(2, 0, 0.5f), {{5, -1}, {7, -1}, {7, 1}, {6, 0}, {5, 1}}};

TEST_F(SlicerTest, HullsAreClosedAndTheirVolumesAddUp) {
    const Mesh mesh = Prism(Riddled);
    ASSERT_TRUE(mesh.IsClosed());
    ASSERT_FLOAT_EQ(mesh.Volume(), 112);

    // For "several loops" the part below y = -0.25 has 30 of the plate, less 3 for two holes, plus
    // 0.25 of the island and 1.5 of the notched piece. The cut there is 8 - 4 + 1 + 2 = 7 long and
    // 2 deep, so 14. Along the hole's wall the left part keeps 24 - 4 = 20, a volume of 40, and
    // meets the plane over 6, an area of 12.
    const struct {
        const char* name;
        Plane plane;
        float upperVolume, cutArea;
    } cases[] = {
        {"holes and an island in the cut", {{0, 0, 0.5f}, Axis::Forward}, 28, 56},
        {"several loops", {{0, -0.25f, 0}, Axis::Down}, 2 * (30 - 3 + 0.25f + 1.5f), 14},
        {"along the wall of a hole", {{-1, 0, 0}, Axis::Left}, 40, 12},
        {"between two pieces", {{4.5f, 0, 0}, Axis::Right}, 6, 0},
    };
    for (const auto& [name, plane, upperVolume, cutArea] : cases) {
        SCOPED_TRACE(name);
        const SlicedHulls hulls = Slice(mesh, plane).value();
        EXPECT_TRUE(hulls.upper.IsClosed() && hulls.lower.IsClosed());
        EXPECT_NEAR(hulls.upper.Volume(), upperVolume, 1e-3f);
        EXPECT_NEAR(hulls.lower.Volume(), 112 - upperVolume, 1e-3f);
        // The cut's submesh is there even when the plane passes between the pieces and the cut is
        // empty, and CutArea counts on that.
        EXPECT_EQ(hulls.upper.submeshes.size(), 2u);
        EXPECT_NEAR(CutArea(hulls.upper, -plane.normal), cutArea, 1e-3f);
    }
}

TEST_F(SlicerTest, SlantedCutsStayClosedAndCanBeCutAgain) {
    const Mesh mesh = Prism(Riddled);
    for (float angle = 0; angle < 360; angle += 7.5f) {
        SCOPED_TRACE(angle);
        const Plane plane{{0.1f, 0, 0}, Euler(angle / 9, 0, 0) * Euler(0, angle, angle) * Axis::Forward};
        const SlicedHulls hulls = Slice(mesh, plane).value();
        EXPECT_NEAR(CutArea(hulls.upper, -plane.normal), CutArea(hulls.lower, plane.normal), 1e-3f);
        // Cuts through the middle of the upper hull's bounds, so this plane crosses a face made by
        // the first cut.
        const SlicedHulls quarters = Slice(hulls.upper, {hulls.upper.bounds.center(), Axis::Up}).value();
        EXPECT_TRUE(hulls.lower.IsClosed() && quarters.upper.IsClosed() && quarters.lower.IsClosed());
        EXPECT_NEAR(hulls.lower.Volume() + quarters.upper.Volume() + quarters.lower.Volume(), 112, 1e-3f);
    }
}

TEST_F(SlicerTest, APlaneThatMissesOrOnlyTouchesGivesNothing) {
    // The cube reaches from -1 to 1, so the first plane misses it, the second touches a whole face
    // and the third only an edge.
    const Mesh cube = Prism({SquareAt(0, 0, 1)});
    EXPECT_FALSE(Slice(cube, {{0, 2, 0}, Axis::Up}));
    EXPECT_FALSE(Slice(cube, {{0, -1, 0}, Axis::Up}));
    EXPECT_FALSE(Slice(cube, {{1, 1, 0}, Normalized(Vector3(1, 1, 0))}));
}

TEST_F(SlicerTest, TheWorldPlaneIsBroughtIntoTheSpaceOfAStretchedAndTurnedMesh) {
    // Read from right to left: the mesh is stretched, then turned, then moved. The turn takes the
    // mesh's y axis to the world's z.
    const Matrix4 placement =
        glm::translate(Vector3(10, 0, 0)) * glm::mat4_cast(Euler(90, 0, 0)) * glm::scale(Vector3(4, 2, 1));
    const Plane plane{{12, 0, 0}, Normalized(Vector3(1, 0, 1))};
    const SlicedHulls hulls = Slice(Prism({SquareAt(0, 0, 1)}), plane, placement).value();
    // In the mesh's space the plane is 4x + 2y = 2, which takes a corner of 1 by 2 off the square.
    EXPECT_NEAR(hulls.upper.Volume(), 2, 1e-4f);
    // The hull is still in the mesh's space: a triangle of area 1 with a depth of 2 has volume 2,
    // not the stretched one. The corner's leg along y = 1 starts at x = 0.
    EXPECT_NEAR(hulls.upper.bounds.min.x, 0, 1e-4f);
}

} // namespace
