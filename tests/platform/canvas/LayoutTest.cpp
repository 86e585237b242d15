/*
 * Builds small element trees from markup and compares the resulting rectangles with values worked
 * out by hand. Places are in canvas units with the origin at the bottom left, on a canvas of 1080
 * by 1920. Showing a tree lays it out; later changes need frames or an explicit rebuild before
 * they are read.
 */
#include "platform/canvas/Layout.h"

#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/TextLabel.h"
#include "platform/core/Screen.h"
#include "support/CanvasTest.h"

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnAxisWithALengthIsPinnedAndOneWithoutIsStretched) {
    // Margins run left, top, right, bottom: "10 20 30 40" leaves 1080 - 10 - 30 = 1040 by 1920 -
    // 20 - 40 = 1860, starting at 10, 40. A pinned size is placed by its pivot: 200 units below
    // the top with a centred pivot gives 1920 - 200 - 50 = 1670.
    const std::pair<std::string_view, Rect> cases[] = {
        {"", {0, 0, 1080, 1920}},
        {R"(anchor="stretch" margin="10 20 30 40")", {10, 40, 1040, 1860}},
        {R"(size="200 100" position="10 -10")", {450, 900, 200, 100}},
        {R"(anchor="top" height="100" margin="48 24")", {48, 1796, 984, 100}},
        {R"(anchor="bottom-right" size="132" margin="48")", {900, 48, 132, 132}},
        {R"(anchor="top" size="100" pivot="0.5" position="0 -200")", {490, 1670, 100, 100}},
        {R"(anchorMin="1 0" anchorMax="2 0.5")", {1080, 0, 1080, 960}},
    };
    for (int number = 0; const auto& [attributes, place] : cases) {
        const std::string name = fmt::format("Case{}", number++);
        Show(fmt::format(R"(<Element name="{}" {}/>)", name, attributes));
        EXPECT_EQ(PlaceOf(name), place) << attributes;
    }
}

TEST_F(LayoutTest, WorldPositionsArePixelsAndTheCanvasFollowsTheScreen) {
    Show(R"(<Element name="Coin" anchor="top-right" size="100" pivot="0.5"/>)");
    Element("Coin").position({500, 900, 0});
    // The corner is at pixel 540, 960, so the offset is -40, -60 pixels, or twice that in units.
    // On the larger screen a unit is one pixel, which gives 1080 - 80 and 2400 - 120.
    EXPECT_EQ(Element("Coin").anchoredPosition(), Vector2(-80, -120));

    Screen::Instance() = {.width = 1080, .height = 2400};
    RunFrames();
    EXPECT_EQ(Element("Coin").position(), Vector3(1000, 2280, 0));
}

TEST_F(LayoutTest, AColumnSharesItsRoomAndSkipsWhatIsInactiveOrIgnored) {
    Show(R"(<Element><VerticalLayoutGroup padding="40" spacing="20"/>
              <Element name="Top" height="100"/>
              <Element height="500" active="false"/>
              <Element name="Badge" size="50"><LayoutElement ignoreLayout="true"/></Element>
              <Element name="Body"><LayoutElement flexible="1"/></Element>
              <Element name="Button" size="400 150"><LayoutElement/></Element>
            </Element>)");
    EXPECT_EQ(PlaceOf("Top"), (Rect{40, 1780, 1000, 100}));
    // The inactive and the ignored child take neither room nor a gap. Of 1920 - 2 * 40 = 1840, the
    // body gets what 100, 150 and two gaps of 20 leave: 1550.
    EXPECT_EQ(PlaceOf("Body"), (Rect{40, 210, 1000, 1550}));
    EXPECT_EQ(PlaceOf("Button"), (Rect{340, 40, 400, 150}));
    EXPECT_EQ(PlaceOf("Badge"), (Rect{515, 935, 50, 50}));

    On<LayoutElement>("Button").preferredHeight(0);
    Layout::Rebuild(Element("Canvas0"));
    // A child of height 0 still keeps its gap, so the body starts at 40 + 20 = 60.
    EXPECT_EQ(PlaceOf("Body"), (Rect{40, 60, 1000, 1700}));
}

TEST_F(LayoutTest, AFittedPanelGrowsAndShrinksWithItsWrappedText) {
    Show(
        R"(<Element name="Panel" anchor="top" width="440"><VerticalLayoutGroup padding="20"/><ContentFitter height="true"/>
              <Element name="Words"><TextLabel fontSize="100" text="bread cheese tomato"/></Element>
            </Element>)");
    // The padding leaves 400 for the text, which wraps to a height of 340. A single line needs
    // 100, hence 140 below; the top edge stays at 1920.
    EXPECT_EQ(PlaceOf("Panel"), (Rect{320, 1540, 440, 380}));
    EXPECT_FALSE(On<TextLabel>("Words").clipped());

    On<TextLabel>("Words").text("bread");
    RunFrames();
    EXPECT_EQ(PlaceOf("Panel"), (Rect{320, 1780, 440, 140}));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
    Show(R"(<Element name="Grid" anchor="bottom-left" width="340"><ContentFitter height="true"/>
              <GridLayoutGroup cellSize="100 50" spacing="20 10"/>
              <Element/><Element/><Element name="Third"/><Element name="Fourth"/>
            </Element>)");
    // Three cells and two gaps fill 340 exactly, so the fourth cell wraps, and two rows need 50 +
    // 10 + 50 = 110.
    EXPECT_EQ(PlaceOf("Grid"), (Rect{0, 0, 340, 110}));
    EXPECT_EQ(PlaceOf("Third"), (Rect{240, 60, 100, 50}));
    EXPECT_EQ(PlaceOf("Fourth"), (Rect{0, 0, 100, 50}));
}
