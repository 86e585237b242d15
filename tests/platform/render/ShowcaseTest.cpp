/*
 * Builds a whole scene from XML templates, renders it at 540 by 960 and checks that its main parts
 * show up where they belong. The templates and a material are written to the test's folder, which
 * is then added to the resources, so that Showcase can be loaded by name and instantiated. Half a
 * second of frames runs before the canvases are laid out and painted into the overlay, which Draw
 * puts into the picture. The checks count pixels of about the right colour within an area, so
 * small shifts in the image do not fail them.
 */
#include "platform/canvas/Canvases.h"
#include "platform/render/RenderTest.h"
#include "platform/scene/Template.h"

namespace {
using ShowcaseTest = RenderTest;

// The including template fills in {food}, which picks the mesh and the texture together:
// food="Bread" gives Models/Ingredients/Bread and Textures/Ingredients/Bread.
constexpr std::string_view ShowcasePiece = R"(<Object scale="2 2 0.4" rotation="90 0 0">
  <Parameters food=""/>
  <MeshFilter mesh="Models/Ingredients/{food}"/>
  <MeshRenderer materials="Materials/Lit" texture="Textures/Ingredients/{food}"/>
</Object>)";

// The RawImage finds its camera by the object name "portrait", so the two must be renamed
// together. That camera sits at (0, 2.6, -2.6) and looks down at 45 degrees, which aims it at the
// Rig's origin, where the included tomato stands.
constexpr std::string_view Showcase = R"(<Object>
  <Object position="0 8.5 -10.5" rotation="40 0 0"><Camera fieldOfView="45" backgroundColor="$Sky" depth="1"/></Object>
  <Object rotation="52 50 0"><Light/></Object>
  <SceneRenderSettings fog="true" fogColor="$SkyLight" fogStartDistance="16" fogEndDistance="60"/>
  <Object position="0 -1.5 0" scale="200 1 200">
    <MeshFilter mesh="Models/Shapes/Cube"/><MeshRenderer materials="Materials/Water"/>
  </Object>
  <Object position="0 -0.5 -2" rotation="90 0 0" scale="12 10 1">
    <MeshFilter mesh="Models/Shapes/Cube"/><MeshRenderer materials="Materials/ShowcaseTable"/>
  </Object>
  <Include template="ShowcasePiece" food="Bread" position="-0.6 0.2 1"/>
  <Include template="ShowcasePiece" food="Lettuce" position="-0.6 0.55 1"/>
  <Include template="ShowcasePiece" food="Cheese" position="-0.6 0.9 1" rotation="90 20 0"/>
  <Include template="ShowcasePiece" food="Tomato" position="-0.6 1.3 1"/>
  <Include template="ShowcasePiece" food="Bread" position="-0.4 2.6 1" rotation="70 -25 0"/>
  <Include template="ShowcasePiece" food="Tomato" position="1.7 0.2 -0.7"/>
  <Include template="ShowcasePiece" food="Cheese" position="-1.6 0.2 -1.3" rotation="90 -15 0"/>
  <Object position="0 1 1" rotation="-90 0 0">
    <ParticleSystem shape="Confetti" colors="$Gold, $Warning, $Go, $Video" burst="70" spread="10 55" speed="5 10"
                    size="0.18 0.26" drag="2" gravity="0 -3 0" lifetime="2"/>
    <ParticleSystem shape="Crumb" colors="#E9B872, #C98A45" burst="24" spread="70 90" speed="2.5 4" lifetime="2"/>
    <ParticleSystem shape="Sparkle" burst="8" spread="0 70" radius="1.8" speed="1" size="0.4 0.7" lifetime="2"/>
  </Object>
  <Object position="1.7 0.5 -0.7" rotation="-90 0 0">
    <ParticleSystem shape="Puff" colors="#FFFFFFB0" rate="10" spread="0 20" size="0.3 0.4" endSize="2.5" lifetime="1"/>
  </Object>
  <Object name="Rig">
    <Object name="portrait" position="0 2.6 -2.6" rotation="45 0 0"><Camera fieldOfView="45" textureSize="200"/></Object>
    <Include template="ShowcasePiece" food="Tomato"/>
  </Object>
  <Element>
    <Canvas/><CanvasScaler/>
    <Element anchor="top" height="160" margin="72">
      <TextLabel text="Picnic time!" fontSize="120" color="$White" fontMaterial="Outlined"/>
    </Element>
    <Element anchor="bottom" height="440" margin="48">
      <Image sprite="Shapes/RoundedBox" color="$Panel"/>
      <Element anchor="left" size="400"><RawImage camera="portrait"/></Element>
      <Element margin="400 48 48 48">
        <TextLabel text="A ripe tomato joins the basket. Fold it in between the slices!" fontSize="56" color="$Ink" align="left"/>
      </Element>
    </Element>
  </Element>
</Object>)";

/// The pixels of an area that are about `color`.
int CountLike(const Picture& picture, Rect area, Color32 color) {
    // The scan goes over the picture's own pixels and lets the area only filter them, so an area
    // that reaches past the edge adds nothing and reads nothing out of range.
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            count += area.Contains(Vector2(x, y)) && testing::Matches(LooksLike(color))(picture.at(x, y));
    return count;
}
} // namespace

/// It leaves Showcase.png in the temporary folder, to be looked at.
TEST_F(ShowcaseTest, ShowsModelsShadowsWaterParticlesAPanelTextAndARenderTexture) {
    Screen::Instance() = {540, 960};
    WriteFile("templates/ShowcasePiece.xml", ShowcasePiece);
    WriteFile("templates/Showcase.xml", Showcase);
    // Showcase names this material for its table, so the file has to exist before the template is
    // instantiated.
    WriteFile("materials/ShowcaseTable.json",
              R"({"shading": "Ground", "color": "$Linen", "texture": "Textures/Linen", "tiling": "4"})");
    Resources::AddFolder(folder());
    Resources::Load<Template>("Showcase")->Instantiate();
    // Thirty frames make 0.5 seconds, well within the particle lifetimes of 1 and 2 seconds, so
    // the bursts are still in the air when the picture is taken.
    RunFrames(30, 1 / 60.0f);
    // Painting uses the positions that the layout works out, so the layout comes first.
    Canvases::UpdateLayout();
    Canvases::Paint(overlay);

    const Picture picture = Draw();
    picture.WritePng(testing::TempDir() + "Showcase.png");
    // Two labels, an image and a raw image share the overlay, so at least two of the four have to
    // be drawn in one batch.
    EXPECT_LE(overlay.batches().size(), 3);
    constexpr Color32 Ink{0x24, 0x36, 0x4B}, Panel{0xFF, 0xF9, 0xEE}, Tomato{0xD8, 0x2A, 0x1C};
    // Areas are x, y, width and height in pixels, with y counted from the bottom: the first line
    // of text, at 170, is above the third, at 100. Finding ink in both shows that the long label
    // wraps.
    const std::tuple<std::string_view, Rect, Color32> expected[] = {
        {"sea", {0, 645, 100, 100}, {0x3C, 0xB9, 0xCD}},
        {"tomato", {340, 400, 170, 130}, Tomato},
        {"shadow", {340, 560, 90, 70}, {0x96, 0xB6, 0xBC}},
        {"confetti", {60, 620, 420, 240}, {0x74, 0x57, 0xE4}},
        {"panel", {60, 30, 420, 20}, Panel},
        {"portrait", {50, 70, 150, 120}, Tomato},
        {"first line", {220, 170, 270, 30}, Ink},
        {"third line", {220, 100, 270, 30}, Ink}};
    for (const auto& [what, area, color] : expected)
        EXPECT_GT(CountLike(picture, area, color), 100) << what;
    // The panel's margin of 48 comes out as 24 pixels here, so this square is its bottom left
    // corner, which a box without rounding would fill.
    EXPECT_EQ(CountLike(picture, {24, 24, 6, 6}, Panel), 0) << "the panel's corners stay round";
}
