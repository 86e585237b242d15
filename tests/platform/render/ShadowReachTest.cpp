#include "platform/render/ShadowReach.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {
/// A view of 400 by 400 pixels that sees x and y from -5 to 5 (at z = 0 in perspective), looking along +z from
/// z = -10, with the light towards -x and -z: a shadow falls one unit further along +x for every unit along +z.
CameraPass SunView(bool orthographic) {
    CameraPass pass;
    pass.size = {400, 400};
    pass.eye = {0, 0, -10};
    pass.forward = {0, 0, 1};
    const Matrix4 project = orthographic ? glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, 1.0f, 30.0f)
                                         : glm::frustumLH_NO(-0.5f, 0.5f, -0.5f, 0.5f, 1.0f, 30.0f);
    pass.toClip = project * glm::translate(Matrix4(1), -pass.eye);
    pass.towardsLight = glm::normalize(Vector3(-1, 0, -1));
    pass.shadowFrame.texelSize = 0.01f;
    return pass;
}

/// A square of side 2 at z = 0 of its own.
Resource<Mesh> Tile() {
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)})
        mesh.vertices.push_back({{corner, 0}, Axis::Back, {}});
    mesh.Finish();
    return std::make_shared<Mesh>(mesh);
}

MeshDraw Placed(CameraPass& pass, const Resource<Mesh>& mesh, Shading shading, Vector3 at, float scale) {
    pass.instances.push_back({glm::mat4x3(glm::scale(glm::translate(Matrix4(1), at), Vector3(scale))), Color::White});
    return {.mesh = mesh,
            .indexCount = static_cast<uint32_t>(mesh->indices.size()),
            .material = {.shading = shading},
            .firstInstance = static_cast<uint32_t>(pass.instances.size() - 1),
            .instanceCount = 1};
}

bool InAny(const std::vector<Damage::Area>& areas, Vector2Int pixel) {
    return std::ranges::any_of(areas, [&](const Damage::Area& area) {
        return glm::all(glm::greaterThanEqual(pixel, area.min)) && glm::all(glm::lessThan(pixel, area.max));
    });
}

TEST(ShadowReachTest, LeavesSunlitOnlyWhatNoShadowReaches) {
    const Resource<Mesh> square = Tile();
    CameraPass pass = SunView(true);
    pass.draws.emplace_back(Placed(pass, square, Shading::Water, {0, 0, 1}, 6));
    // Over x and y from 1.5 to 2.5, and one unit above the sea: its shadow falls one unit further along +x.
    pass.shadowCasters.push_back(Placed(pass, square, Shading::Lit, {2, 2, 0}, 0.5f));
    ShadowReach reach;
    const ShadowReach::Areas areas = reach.Of(pass);
    ASSERT_FALSE(areas.sunlit.empty());

    int64_t covered = 0;
    for (const Damage::Area& area : areas.shaded) {
        covered += area.size();
        for (const Damage::Area& other : areas.sunlit)
            EXPECT_FALSE(glm::all(glm::lessThan(area.min, other.max)) && glm::all(glm::lessThan(other.min, area.max)))
                << "shaded and sunlit at once";
    }
    for (const Damage::Area& area : areas.sunlit)
        covered += area.size();
    EXPECT_EQ(covered, 400 * 400) << "every pixel is one or the other";
    for (const Vector2Int pixel : {Vector2Int(280, 280), Vector2Int(330, 264), Vector2Int(338, 296)})
        EXPECT_TRUE(InAny(areas.shaded, pixel)) << "the caster and its shadow, at " << pixel.x << ", " << pixel.y;
    EXPECT_TRUE(InAny(areas.sunlit, {80, 80}));
    EXPECT_TRUE(InAny(areas.sunlit, {80, 320}));
}

TEST(ShadowReachTest, LeavesNothingSunlitWithoutCastersOrWithOneBehindTheEye) {
    const Resource<Mesh> square = Tile();
    CameraPass pass = SunView(false);
    pass.draws.emplace_back(Placed(pass, square, Shading::Water, {0, 0, 1}, 6));
    ShadowReach reach;
    EXPECT_TRUE(reach.Of(pass).sunlit.empty());

    pass.shadowCasters.push_back(Placed(pass, square, Shading::Lit, {2, 2, 0}, 0.5f));
    EXPECT_FALSE(reach.Of(pass).sunlit.empty());
    pass.shadowCasters.push_back(Placed(pass, square, Shading::Lit, {0, 0, -12}, 1));
    EXPECT_TRUE(reach.Of(pass).sunlit.empty());
}
} // namespace
