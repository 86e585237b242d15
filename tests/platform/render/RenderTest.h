/*
 * Gives rendering tests a small scene whose pixels can be worked out by hand. A test adds tiles or
 * its own objects, moves time on with RunFrames and takes a picture with Draw, which runs no
 * scripts, so several pictures can show the same moment. One world unit is 10 pixels and the
 * origin falls on pixel (50, 50). Expected colours are compared through LooksLike.
 */
#pragma once

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "support/ProcessTest.h"

/// A screen of 100 by 100 pixels, on which a blue orthographic camera shows the world from -5 to 5.
class RenderTest : public ProcessTest {
protected:
    static constexpr Color32 Blue{0, 0, 255, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255},
        White{255, 255, 255, 255};

    RenderTest() {
        Screen::Instance() = {100, 100};
        camera.backgroundColor(Blue.ToColor());
    }

    static Camera& AddCamera(Transform* parent = nullptr) {
        auto& added = SceneObject::Create("Camera", parent).Add<Camera>();
        added.orthographic(true);
        added.transform().localPosition({0, 0, -10});
        return added;
    }

    /// A square of side 2 that faces the camera, with each of its triangles a submesh.
    static Resource<Mesh> MakeTile() {
        Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}, .submeshes = {{0, 3}}};
        // The corners double as texture coordinates: uv * 2 - 1 takes (0, 1) to the position (-1,
        // 1).
        for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
            mesh.vertices.push_back({{uv * 2.0f - 1.0f, 0}, Axis::Back, uv});
        mesh.Finish();
        return std::make_shared<Mesh>(mesh);
    }

    static Material Unlit(Color32 color) { return {.shading = Shading::Unlit, .color = color.ToColor()}; }

    // Every tile shares the fixture's mesh but gets its own copy of the material, so changing one
    // tile's material leaves the others alone.
    MeshRenderer& AddTile(Vector3 position, const Material& material, Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Tile", parent);
        object.transform().localPosition(position);
        object.Add<MeshFilter>().mesh(tile);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.material(std::make_shared<Material>(material));
        return renderer;
    }

    static void RunFrames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            // The clock goes first, so that scripts see the time of the frame they run in.
            Time::Instance().BeginFrame(seconds);
            Scenes::RunScripts();
        }
    }

    Picture Draw() {
        Graphics::Compose(overlay);
        return Graphics::Capture();
    }

    // Member initializers run before the constructor's body, which already needs this camera to
    // set its background.
    Camera& camera = AddCamera();
    Resource<Mesh> tile = MakeTile();
    QuadList overlay;
};

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

/// Drivers round differently.
MATCHER_P(LooksLike, color, "") {
    // The tolerance is a distance over all three channels: (248, 8, 4) is about 11.4 from pure red
    // and passes. The alpha of the expected colour is not looked at.
    return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(color.r, color.g, color.b)) <= 12 && arg.a == 255;
}
