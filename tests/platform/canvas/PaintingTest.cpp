/*
 * Bakes a small drawing into sprite atlases with the real baker, loads it and inspects the quads
 * that the canvas would draw. The drawing is written to the test's folder, which must be added to
 * the resources after baking and before a sprite is loaded straight from them. Sizes in markup are
 * canvas units, but painted quads are in screen pixels, half as many on the default screen.
 */
#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Screen.h"
#include "platform/math/RectMath.h"
#include "platform/render/Texture.h"
#include "support/CanvasTest.h"

#include <cstdlib>

namespace {

class PaintingTest : public CanvasTest {
protected:
    /// Runs the real baker over one drawing, "Shapes/Tile", into the full set and, as the build does, the half one.
    /// Returns whether it took it.
    bool BakeTile(std::string_view attributes, bool halfToo = true) {
        // Only the upper half is painted, at half opacity, so a flipped picture or a colour
        // multiplied by its alpha shows up in a sample.
        WriteFile("sprites/Shapes/Tile.svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>
            <rect width="40" height="10" fill="#FF8000" opacity="0.5"/></svg>)",
                                                         attributes));
        // The baker is looked for beside the running test program, whose path Linux gives through
        // this link.
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const auto bake = [&](std::string_view scale, std::string_view stem) {
            const std::string command =
                fmt::format("'{0}/bake-sprites' --scale {2} '{1}/atlas/{3}' . '{1}/sprites' 2>/dev/null",
                            programs.string(), folder().string(), scale, stem);
            return std::system(command.c_str()) == 0;
        };
        // The half set is not attempted when the full one fails, so a refusal of either makes the
        // result false.
        return bake("1", "sprites") && (!halfToo || bake("0.5", "sprites-half"));
    }

    static Rect Covered(const QuadList::Item& item) {
        // Corners 0 and 2 lie diagonally opposite, which is enough to span an upright quad.
        return RectAround({item.quad.corners[0].position, item.quad.corners[2].position});
    }

    float PaintedArea() {
        float area = 0;
        for (const QuadList quads = Painted(); const QuadList::Item& item : quads.items()) {
            const auto& [a, b, c, d] = item.quad.corners;
            // Half the cross product of the diagonals is the area of a convex quad, including one
            // with a collapsed corner, as a partial fill may produce.
            area += std::abs(glm::determinant(glm::mat2(c.position - a.position, d.position - b.position))) / 2;
        }
        return area;
    }
};

} // namespace

TEST_F(PaintingTest, ABakedSpriteIsUprightWithStraightAlpha) {
    ASSERT_TRUE(BakeTile(R"(width="40" height="20" data-border="1 2 3 4")"));
    Resources::AddFolder(folder());
    const Resource<Sprite> tile = Resources::Load<Sprite>("Shapes/Tile");
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->size, Vector2(40, 20));
    // The border is given as left, top, right, bottom, so its low side is left 1 and bottom 4.
    EXPECT_EQ(tile->border.low(), Vector2(1, 4));
    const auto pixelAt = [&](Vector2 at) {
        return Color32::From(tile->texture()->picture()->Sample(PointIn(tile->uv, at)));
    };
    // The colour keeps its full 255, 128 beside an alpha of 128; multiplied by alpha it would be
    // about half that.
    EXPECT_EQ(pixelAt({0, 1}), (Color32{255, 128, 0, 128}));
    EXPECT_EQ(pixelAt({0.5f, 0.25f}).a, 0);
    EXPECT_FALSE(Resources::Load<Sprite>("Shapes/Absent"));
}

TEST_F(PaintingTest, AScreenDrawsFromTheSmallestSetThatFitsItInTheSameUnits) {
    ASSERT_TRUE(BakeTile(R"(width="40" height="20" data-border="1 2 3 4")"));
    Resources::AddFolder(folder());
    // The page of the half set is 20 by 10 pixels and that of the full one 40 by 20, each with a gutter around it.
    const struct {
        Vector2Int screen;
        int pageWidth;
    } cases[] = {{{540, 960}, 28}, {{720, 1280}, 48}, {{540, 960}, 48}, {{1080, 2400}, 48}};
    for (const auto& [screen, pageWidth] : cases) {
        Screen::Instance().FitInto(screen.x, screen.y);
        // The third case returns to the small screen and still expects the full page: once the
        // larger set is in use, it is kept. Size and border must not change with the set.
        const Resource<Sprite> tile = Sprite::Load("Shapes/Tile");
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->texture()->width(), pageWidth) << screen.x;
        EXPECT_EQ(tile->size, Vector2(40, 20));
        EXPECT_EQ(tile->border.low(), Vector2(1, 4));
        EXPECT_EQ(Color32::From(tile->texture()->picture()->Sample(PointIn(tile->uv, {0.5f, 0.75f}))),
                  (Color32{255, 128, 0, 128}));
    }
}

TEST_F(PaintingTest, AFolderWithAnAtlasOfItsOwnIsNotMixedWithTheBuildsSmallerSet) {
    ASSERT_TRUE(BakeTile(R"(width="40" height="20")", false));
    Resources::AddFolder(folder());
    const Resource<Sprite> tile = Sprite::Load("Shapes/Tile");
    ASSERT_TRUE(tile);
    // The screen is small enough for a half set, but this folder has none, so its full page of 40
    // pixels plus gutters is used.
    EXPECT_EQ(tile->texture()->width(), 48);
}

TEST_F(PaintingTest, TheBakerRefusesBrokenDrawings) {
    // Refused in turn: no size, broken markup, borders of 11 + 11 that exceed the height of 20,
    // and a border of three numbers.
    for (const auto attributes :
         {"", "<", R"(width="40" height="20" data-border="11")", R"(width="40" height="20" data-border="1 2 3")"})
        EXPECT_FALSE(BakeTile(attributes)) << attributes;
}

TEST_F(PaintingTest, SlicesKeepTheirCornersAndShrinkThemInShape) {
    ASSERT_TRUE(BakeTile(R"(width="40" height="20" data-border="8")"));
    Show(R"(<Element name="Tile" anchor="bottom-left" size="200 100"><Image sprite="Shapes/Tile"/></Element>)");
    ASSERT_EQ(Painted().items().size(), 9u);
    // The last of the nine slices is the top right corner. Its border of 8 units is 4 pixels, in
    // an image of 100 by 50.
    EXPECT_EQ(Covered(Painted().items()[8]), (Rect{96, 46, 4, 4}));

    Element("Tile").sizeDelta({200, 8});
    // Two borders of 8 do not fit a height of 8, so both directions shrink by half: 4 units, or 2
    // pixels, and the corner stays square.
    EXPECT_EQ(Covered(Painted().items()[0]), (Rect{0, 0, 2, 2}));
}

TEST_F(PaintingTest, ThePillsEndsScaleWithItsHeight) {
    ASSERT_TRUE(BakeTile(R"(width="40" height="20" data-border="10 0")"));
    Show(R"(<Element anchor="bottom-left" size="400 80"><Image sprite="Shapes/Tile"/></Element>)");
    ASSERT_EQ(Painted().items().size(), 3u);
    // With no border above or below, the ends grow with the height: 80 / 20 = 4 times, so 10
    // becomes 40 units, or 20 pixels.
    EXPECT_EQ(Covered(Painted().items()[0]), (Rect{0, 0, 20, 40}));
}

TEST_F(PaintingTest, FillsAndAspectCoverTheRightArea) {
    ASSERT_TRUE(BakeTile(R"(width="40" height="20")"));
    Show(R"(<Element name="Tile" size="200"><Image sprite="Shapes/Tile" preserveAspect="true"/></Element>)");
    Image& image = On<Image>("Tile");
    for (const Image::Fill fill : {Image::Fill::Right, Image::Fill::Down, Image::Fill::Clockwise}) {
        for (const float amount : {0.0f, 0.375f, 1.0f}) {
            image.fill = fill;
            image.fillAmount(amount);
            // Keeping the aspect turns 200 by 200 units into 200 by 100, which is 100 by 50
            // pixels. A fill of 0.375 must therefore cover 1875 of 5000.
            EXPECT_NEAR(PaintedArea(), 100 * 50 * amount, 0.5f);
        }
    }
}

TEST_F(PaintingTest, SortOrderCutsAcrossCanvasesWhileGroupsStillMultiply) {
    Show(R"(<Element><CanvasGroup alpha="0.5"/>
              <Element><Canvas sortingOrder="5"/><CanvasGroup alpha="0.5"/><Image color="#FF0000"/></Element>
              <Element><Image color="#00FF00"/></Element>
            </Element>)");
    Show(R"(<Element><Image color="#0000FF"/></Element>)");
    std::vector<Color32> colors;
    for (const QuadList quads = Painted(); const QuadList::Item& item : quads.items())
        colors.push_back(item.quad.corners[0].color);
    // Red comes last because its sorting order lifts it over the second canvas too, yet it still
    // takes the alpha of both groups: 0.5 * 0.5 * 255 is about 64.
    EXPECT_EQ(colors, (std::vector<Color32>{{0, 255, 0, 128}, {0, 0, 255, 255}, {255, 0, 0, 64}}));
}

TEST_F(PaintingTest, ImagesAndTextShareDrawCallsAndWhatIsClippedAwayIsLeftOut) {
    ASSERT_TRUE(BakeTile(R"(width="40" height="20")"));
    std::string rows;
    for (int row = 0; row < 20; ++row)
        rows +=
            R"(<Element height="100"><Image sprite="Shapes/Tile"/><Element><TextLabel text="A"/></Element></Element>)";
    Show(fmt::format(R"(<Element><Image/><Element height="400"><RectClip/><VerticalLayoutGroup align="top"/>{}</Element>
                        </Element>)",
                     rows));
    const QuadList quads = Painted();
    // One background, then an image and a letter for each of the four rows of 100 that fit into
    // 400.
    EXPECT_EQ(quads.items().size(), 1u + 4 * 2);
    ASSERT_EQ(quads.batches().size(), 2u);
    // The clip starts a second batch, which images and letters share. It spans 760 to 1160 units,
    // or 380 to 580 pixels.
    EXPECT_EQ(quads.batches()[1].clip, (Rect{0, 380, 540, 200}));
}
