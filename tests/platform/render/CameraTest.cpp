/*
 * Checks how cameras map points to pixels, which camera counts as the main one, and how a rig, a
 * subtree with its own camera and render texture, is drawn apart from the world. In these tests an
 * overlay quad brings a rig's picture to the screen. The default screen is 100 by 100 pixels with
 * ten pixels to a unit; in a rig's texture of 50 a unit is five pixels, and the pixels tested
 * follow from that.
 */
#include "platform/render/RenderTest.h"

using CameraTest = RenderTest;

TEST_F(CameraTest, ScreenPointsRaysAndDrawingAgree) {
    Screen::Instance() = {90, 160};
    camera.transform().position({1, -3, -8});
    camera.transform().rotation(Euler(-20, -5, 0));
    const Vector3 spot{-1, 2, 0};
    // The tile is shrunk to 0.4 units so that red at the computed pixel means the drawing agrees
    // closely with the mapping, on a screen that is not square.
    AddTile(spot, Unlit(Red)).transform().localScale(Vector3(0.2f));

    for (const bool orthographic : {true, false}) {
        camera.orthographic(orthographic);
        const Vector3 pixel = camera.WorldToScreenPoint(spot);
        const Ray ray = camera.ScreenPointToRay(pixel);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(pixel), spot), 1e-3f);
        // The ray is cut with the plane z = 0, in which the spot lies, so this check does not use
        // the depth kept in `pixel`, as the one above does.
        EXPECT_LT(glm::distance(ray.GetPoint(*Plane{{}, Axis::Back}.Raycast(ray)), spot), 1e-2f);
        EXPECT_THAT(Draw().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), LooksLike(Red));
    }
}

TEST_F(CameraTest, MainIsTheDeepestRunningScreenCamera) {
    camera.depth(1);
    Camera& lower = AddCamera();
    Camera& rigged = AddCamera();
    rigged.depth(2);
    rigged.targetTexture(std::make_shared<RenderTexture>(Vector2Int(8)));
    // The rigged camera has the greatest depth but draws into a texture, so it is passed over.
    EXPECT_EQ(Camera::Main().get(), &camera);
    camera.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main().get(), &lower);
}

TEST_F(CameraTest, RigIsIsolatedTransparentAndIndifferentToItsPlacement) {
    Transform& rig = SceneObject::Create("Rig").transform();
    rig.localScale(Vector3(0.5f));
    Camera& rigCamera = AddCamera(&rig);
    rigCamera.targetTexture(std::make_shared<RenderTexture>(Vector2Int(50)));
    MeshRenderer& inRig = AddTile({}, Unlit(Red), &rig);
    AddTile({2, 2, 0}, Unlit(Green));
    overlay.Add(Quad::Upright({0, 0, 50, 50}, {0, 0, 1, 1}, White), rigCamera.targetTexture());

    const Picture picture = Draw();
    // The rig's tile covers 20 to 30 in its texture. Had the rig's scale of 0.5 shrunk the tile
    // alone, it would end at 27.5 and miss pixel 28.
    EXPECT_THAT(picture.at(28, 28), LooksLike(Red));
    // The green tile at (2, 2) would show here if the rig's camera drew it: 25 + 2 * 5 = 35. Pixel
    // 52 below lies just outside the overlay quad, where the rig's own tile would show.
    EXPECT_THAT(picture.at(35, 35), LooksLike(Blue)) << "the rig's camera saw the world";
    EXPECT_THAT(picture.at(52, 52), LooksLike(Blue)) << "the screen's camera saw the rig";
    EXPECT_THAT(picture.at(70, 70), LooksLike(Green));

    inRig.transform().localPosition({-3, 3, 0});
    EXPECT_THAT(Draw().at(10, 40), LooksLike(Red));
}

TEST_F(CameraTest, RigsOfOneSizeEachKeepTheirOwnPicture) {
    const auto addRig = [&](Color32 color, float left) {
        Transform& rig = SceneObject::Create("Rig").transform();
        Camera& rigCamera = AddCamera(&rig);
        rigCamera.targetTexture(std::make_shared<RenderTexture>(Vector2Int(50)));
        overlay.Add(Quad::Upright({left, 0, 50, 50}, {0, 0, 1, 1}, White), rigCamera.targetTexture());
        return &AddTile({}, Unlit(color), &rig);
    };
    addRig(Red, 0);
    MeshRenderer* green = addRig(Green, 50);

    const auto expectBoth = [&](Vector2Int greenAt) {
        const Picture picture = Draw();
        EXPECT_THAT(picture.at(25, 25), LooksLike(Red));
        EXPECT_THAT(picture.at(greenAt.x, greenAt.y), LooksLike(Green));
        // After the move the green tile covers 80 to 90, so this pixel is bare background and
        // would betray red left in the shared buffers.
        EXPECT_THAT(picture.at(75, 25), testing::Not(LooksLike(Red)));
    };
    expectBoth({75, 25});
    // Only the second is drawn again, in the buffers that the first drew in before it.
    green->transform().localPosition({2, 0, 0});
    expectBoth({85, 25});
}

TEST_F(CameraTest, ARigWhoseCameraStopsKeepsItsPictureAndDrawsAgainWhenItStarts) {
    Transform& rig = SceneObject::Create("Rig").transform();
    Camera& rigCamera = AddCamera(&rig);
    const Resource<Texture> shown = std::make_shared<RenderTexture>(Vector2Int(50));
    rigCamera.targetTexture(shown);
    MeshRenderer& tile = AddTile({}, Unlit(Red), &rig);
    overlay.Add(Quad::Upright({0, 0, 50, 50}, {0, 0, 1, 1}, White), shown);
    EXPECT_THAT(Draw().at(25, 25), LooksLike(Red));

    rigCamera.gameObject().SetActive(false);
    // Moved while its camera is off, the tile must stay at its old place in the kept picture and
    // appear at (25 - 15, 25 + 15) once the camera runs again.
    tile.transform().localPosition({-3, 3, 0});
    EXPECT_THAT(Draw().at(25, 25), LooksLike(Red)) << "the last picture";
    rigCamera.gameObject().SetActive(true);
    const Picture again = Draw();
    EXPECT_THAT(again.at(25, 25), testing::Not(LooksLike(Red)));
    EXPECT_THAT(again.at(10, 40), LooksLike(Red));
}
