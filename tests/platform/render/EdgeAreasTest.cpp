/*
 * Checks which part of a view EdgeAreas picks out of a camera pass: areas round what shows in
 * front of a ground, or the whole view. View makes a pass with its camera, Square and Add put
 * meshes into it, and Within asks the returned Damage about single pixels. The first test lays
 * different grounds and squares over the same two meshes; the second adds a quad placed in the
 * world, then a mesh behind the eye. Both look at the Damage alone, not at drawn pixels.
 */
#include "platform/render/EdgeAreas.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace {
/// A view of 100 by 100 pixels that sees x and y from -5 to 5, looking along +z from z = -10.
CameraPass View(bool orthographic) {
    CameraPass pass;
    pass.size = {100, 100};
    pass.eye = {0, 0, -10};
    pass.forward = {0, 0, 1};
    // Both projections agree at z = 0, ten units from the eye, where the frustum's half width of
    // 0.5 at distance 1 has grown to 5. A point at x = 3 lands at pixel (3 + 5) * 10 = 80 in
    // either view, so one set of expected pixels serves both. The far plane, 30 from the eye, lies
    // at z = 20.
    const Matrix4 project = orthographic ? glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, 1.0f, 30.0f)
                                         : glm::frustumLH_NO(-0.5f, 0.5f, -0.5f, 0.5f, 1.0f, 30.0f);
    // Moving by the negated eye is the whole view matrix, as a camera that looks along +z needs no
    // turn.
    pass.toClip = project * glm::translate(Matrix4(1), -pass.eye);
    return pass;
}

/// A square of side 2 at z = 0 of its own, which covers its bounds' flat side wholly; or only half of it.
Resource<Mesh> Square(bool whole = true) {
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)})
        mesh.vertices.push_back({{corner, 0}, Axis::Back, {}});
    // All four vertices stay and only the triangle 0, 1, 2 is left, cut before Finish so that it
    // works from the shortened list.
    if (!whole)
        mesh.indices.resize(3);
    mesh.Finish();
    return std::make_shared<Mesh>(mesh);
}

void Add(CameraPass& pass, const Resource<Mesh>& mesh, Shading shading, Vector3 at, float scale = 1) {
    const Matrix4 place = glm::scale(glm::translate(Matrix4(1), at), Vector3(scale));
    // The draw takes the present number of instances as its first, so it must be recorded before
    // its own instance is pushed below; the other way round it would point one past it.
    pass.draws.emplace_back(MeshDraw{.mesh = mesh,
                                     .indexCount = static_cast<uint32_t>(mesh->indices.size()),
                                     .material = {.shading = shading},
                                     .firstInstance = static_cast<uint32_t>(pass.instances.size()),
                                     .instanceCount = 1});
    pass.instances.push_back({glm::mat4x3(place), Color::White});
}

// An area holds its min but not its max. A whole Damage holds any pixel, so asking whether a pixel
// is left out makes sense only once whole is ruled out.
bool Within(const Damage& areas, Vector2Int pixel) {
    return areas.whole || std::ranges::any_of(areas.areas, [&](const Damage::Area& area) {
               return glm::all(glm::greaterThanEqual(pixel, area.min)) && glm::all(glm::lessThan(pixel, area.max));
           });
}

TEST(EdgeAreasTest, LeaveOutOnlyAGroundThatFillsTheView) {
    const Resource<Mesh> square = Square();
    struct Case {
        const char* name;
        bool orthographic;
        std::function<void(CameraPass&)> lay;
        bool whole;
    };
    const Case cases[] = {
        {"a ground that fills the view, seen straight", true,
         [&](CameraPass& pass) {
             Add(pass, square, Shading::Ground, {0, 0, 1}, 6);
         },
         false},
        {"and in perspective", false,
         [&](CameraPass& pass) {
             Add(pass, square, Shading::Ground, {0, 0, 1}, 30);
         },
         false},
        {"a ground that leaves a strip of the background", true,
         [&](CameraPass& pass) {
             // Spans x from -4.5 to 5.5, which leaves the 5 leftmost columns of pixels open.
             Add(pass, square, Shading::Ground, {0.5f, 0, 1}, 5);
         },
         true},
        {"a ground beyond the far plane", true,
         [&](CameraPass& pass) {
             // 35 from the eye, while the far plane is at 30.
             Add(pass, square, Shading::Ground, {0, 0, 25}, 6);
         },
         true},
        {"a lit square as large", true,
         [&](CameraPass& pass) {
             Add(pass, square, Shading::Lit, {0, 0, 1}, 6);
         },
         true},
        {"a ground whose triangles leave half of it open", true,
         [&](CameraPass& pass) {
             Add(pass, Square(false), Shading::Ground, {0, 0, 1}, 6);
         },
         true},
        {"a ground and a mesh that covers most of the view", true,
         [&](CameraPass& pass) {
             Add(pass, square, Shading::Ground, {0, 0, 1}, 6);
             // Covers pixels 5 to 95 each way, 81 percent of the view.
             Add(pass, square, Shading::Lit, {0, 0, 0}, 4.5f);
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        CameraPass pass = View(each.orthographic);
        // A mesh in the top right, and one beneath the ground, which it hides.
        Add(pass, square, Shading::Lit, {3, 3, 0}, 0.5f);
        Add(pass, square, Shading::Lit, {-3, -3, 2}, 0.5f);
        each.lay(pass);
        const Damage areas = EdgeAreas(pass);
        EXPECT_EQ(areas.whole, each.whole);
        if (areas.whole)
            continue;
        // The mesh itself spans pixels 75 to 85 each way, so 74 and 86 are inside only if the area
        // reaches beyond its bounds.
        EXPECT_TRUE(Within(areas, {80, 80}) && Within(areas, {74, 74}) && Within(areas, {86, 86}))
            << "a mesh and a few pixels round it";
        EXPECT_FALSE(Within(areas, {20, 20})) << "what the ground hides";
        EXPECT_FALSE(Within(areas, {50, 50}) || Within(areas, {80, 20})) << "the ground alone";
    }
}

TEST(EdgeAreasTest, TakeInQuadsInTheWorldAndAllWhenAnythingIsBehindTheEye) {
    CameraPass pass = View(false);
    Add(pass, Square(), Shading::Ground, {0, 0, 1}, 30);
    pass.quads.Add(Quad::Upright({-1, -1, 2, 2}, {}, {255, 255, 255, 255}));
    // Closes the batch that the draw below names as batch 0.
    pass.quads.EndBatch();
    pass.draws.emplace_back(
        QuadDraw{.place = glm::translate(Matrix4(1), Vector3(-3, 3, 0)) * glm::scale(Matrix4(1), Vector3(0.5f)),
                 .firstBatch = 0,
                 .batchCount = 1});
    const Damage areas = EdgeAreas(pass);
    ASSERT_FALSE(areas.whole);
    // Halved and moved, the quad spans x from -3.5 to -2.5 and y from 2.5 to 3.5, which is pixels
    // 15 to 25 across and 75 to 85 up.
    EXPECT_TRUE(Within(areas, {20, 80})) << "the quad";
    EXPECT_FALSE(Within(areas, {80, 20}));

    // Two units behind the eye, where w is negative and dividing by it would mirror the square to
    // a false place in the view.
    Add(pass, Square(), Shading::Lit, {0, 0, -12});
    EXPECT_TRUE(EdgeAreas(pass).whole);
}
} // namespace
