/*
 * Checks how many pixels a camera draws into its texture when the picture stands on a canvas,
 * outside one, or on a screen that changes size. The number of pixels follows the size at which
 * the picture shows, while the texture keeps its own.
 */
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "support/CanvasTest.h"

namespace {

class ScreenSizedRenderTest : public CanvasTest {
protected:
    // Takes the first camera found, so a test must destroy one scene's objects before it shows the
    // next.
    static Camera& TheCamera() { return *Scenes::FindAll<Camera>(Search::All).at(0); }
};

constexpr std::string_view Rig = R"(
  <Object name="Rig">
    <Object name="Camera"><Camera textureSize="320 160"/><ScreenSizedRender/></Object>
  </Object>)";

TEST_F(ScreenSizedRenderTest, ACanvasPictureIsDrawnWithThePixelsItShowsWith) {
    // The picture is 320 canvas units wide. A screen of 1440 x 2560 has a scale of 4/3, which
    // gives 426.7 by 213.3 pixels, rounded to 427 by 213. At 1 x 1 both sides would round to 0,
    // and are kept at 1.
    struct Case {
        Vector2Int screen, pixels;
    };
    // The canvas's reference is 1080 x 1920, and the narrower side sets its scale.
    for (const auto [screen, pixels] : {Case{{540, 960}, {160, 80}}, Case{{1080, 2400}, {320, 160}},
                                        Case{{1440, 2560}, {427, 213}}, Case{{1, 1}, {1, 1}}}) {
        Screen::Instance().width = screen.x;
        Screen::Instance().height = screen.y;
        Show(fmt::format("<Element name=\"Holder\" size=\"320\">{}</Element>", Rig));
        EXPECT_EQ(Vector2Int(TheCamera().pixelWidth(), TheCamera().pixelHeight()), pixels) << screen.x;
        EXPECT_EQ(TheCamera().targetTexture()->width(), 320) << "The texture keeps the size it was made with";
        Scenes::DestroyAll();
    }
}

TEST_F(ScreenSizedRenderTest, APictureOffTheCanvasAndAChangeOfScreenAreFollowed) {
    WriteFile("templates/Loose.xml", std::string(Rig));
    Resources::AddFolder(folder());
    Resources::Load<Template>("Loose")->Instantiate();
    RunFrames();
    // With no canvas to scale it, the camera draws the full width of its texture.
    EXPECT_EQ(TheCamera().pixelWidth(), 320);
    Scenes::DestroyAll();

    Show(fmt::format("<Element name=\"Holder\" size=\"320\">{}</Element>", Rig));
    // Half of 320, as the screen starts at half the canvas's reference size; the change to 1080 x
    // 1920 below doubles it without the picture being shown anew.
    EXPECT_EQ(TheCamera().pixelWidth(), 160);
    Screen::Instance().width = 1080;
    Screen::Instance().height = 1920;
    RunFrames();
    EXPECT_EQ(TheCamera().pixelWidth(), 320);
}

} // namespace
