/*
 * Feeds small drawings to the SVG parser and checks the shapes that come out. Read wraps shape
 * markup in a complete drawing and parses it at a scale of 2, and ReadPath does the same for the
 * data of a single path, so expected positions are doubled and have their y axis flipped. Later
 * tests cover fill and stroke, malformed input that must end in an Error, and the segment class
 * that converts between distance and progress.
 */
#include "app/util/svg/SvgParser.h"

#include "app/util/svg/SvgBSpline.h"
#include "app/util/svg/SvgCommand.h"
#include "platform/core/Error.h"
#include "support/ProcessTest.h"

class SvgParserTest : public ProcessTest {
protected:
    static SvgData Read(std::string_view shapes, float pointsPerUnit = 1) {
        return SvgParser::Parse(fmt::format("<svg width='50%' height='1,200.5'>{}</svg>", shapes), pointsPerUnit, 2);
    }

    // The data is placed between single quotes, so it must not contain one. The path is returned
    // by value because the drawing it comes from is a temporary.
    static SvgPath ReadPath(std::string_view d, float pointsPerUnit = 1) {
        return Read(fmt::format("<path d='{}'/>", d), pointsPerUnit).Paths.at(0);
    }
};

TEST_F(SvgParserTest, PathsAreFlattenedMirroredScaledAndRidOfRepeats) {
    // (10, 10) becomes (20, -20). Points inside a straight run are dropped, so H5 and H7 vanish
    // before H9. The relative l yields no points, the extra pair after L1 1 is ignored, and a
    // start that the last point repeats is dropped from the front.
    const std::pair<const char*, std::vector<Vector2>> cases[] = {{"M0,0 L10,0 L10,10 Z", {{0, 0}, {20, 0}, {20, -20}}},
                                                                  {"M0,0H5H7H9V3", {{0, 0}, {18, 0}, {18, -6}}},
                                                                  {"M0,0 l10,10", {}},
                                                                  {" M10-5 L1 1 7 7", {{20, 10}, {2, -2}}},
                                                                  {"M0,0 L10,0 L0,0", {{20, 0}, {0, 0}}}};
    for (const auto& [d, points] : cases)
        EXPECT_EQ(ReadPath(d).Points, points) << d;
    EXPECT_TRUE(ReadPath("M0,0 Z L1,1").IsClosed);
    // The curve is 3 units long, so 10 points per unit give 30. With 0 per unit it still gets its
    // start, middle and end.
    EXPECT_EQ(ReadPath("M0,0 C1,0 2,0 3,0", 10).Points.size(), 30u);
    EXPECT_EQ(ReadPath("M0,0 C1,0 2,0 3,0", 0).Points, (std::vector<Vector2>{{0, 0}, {3, 0}, {6, 0}}));
    EXPECT_EQ(SvgCommand::Parse("M10-5.5").ToString(), "Command: M, Arguments: 10, -5.5");
}

TEST_F(SvgParserTest, OnlyPositionsAreScaledAndClipRectanglesAreSkipped) {
    // The scale in the transform is not applied: x = 3 becomes 6 through the parser's own factor
    // of 2, and the size stays 10 by 20. Of rotate, the angle is used and not the centre.
    const SvgData data = Read(R"svg(
        <g><rect id="r" x="3" y="4" width="10" height="20" transform="scale(2) rotate(-4.5 1 1)"/></g>
        <clipPath><rect width="1" height="1"/><circle cx="1" cy="2" r="3"/></clipPath>
        <ellipse cx="0" cy="1" rx="5" ry="6"/>)svg");
    EXPECT_EQ(Vector2(data.Width, data.Height), Vector2(100, 1200.5f));
    ASSERT_EQ(data.Rects.size(), 1u);
    const SvgRect& rect = data.Rects[0];
    EXPECT_EQ(std::tie(rect.Id, rect.Position, rect.Size, rect.Rotation),
              std::tuple("r", Vector2(6, -8), Vector2(10, 20), -4.5f));
    // This circle is the one inside the clipPath, so the skipping there concerns rectangles and
    // not circles.
    EXPECT_EQ(Vector3(data.Circles.at(0).Position, data.Circles[0].Radius), Vector3(2, -4, 3));
    EXPECT_EQ(Vector2(data.Ellipses.at(0).RadiusX, data.Ellipses[0].RadiusY), Vector2(5, 6));
}

TEST_F(SvgParserTest, FillsAndStrokesComeFromTheStyleOrElseFromAttributes) {
    // The style beats the attribute: red gives way to #0f0. Alpha is clamped, so 1.5 becomes FF
    // and -2 becomes 00. A stroke attribute without a width counts as 1, but a stroke in the style
    // without one counts as 0, which means no stroke.
    const std::tuple<const char*, bool, const char*, float> cases[] = {
        {"fill='none' stroke='red'", false, "00000000", 1},
        {"fill='rgba(255, 0,0,0.5)' stroke='none'", true, "FF000080", 0},
        {"fill='rgba(0,0,255,1.5)'", true, "0000FFFF", 0},
        {"fill='rgba(0,0,255,-2)'", true, "0000FF00", 0},
        {"fill='red' style='fill:#0f0;stroke:#000;stroke-width:2px'", true, "00FF00FF", 2},
        {"style='fill:Navy;stroke:#000'", true, "000080FF", 0},
        {"fill='mauvish'", false, "000000FF", 0}};
    for (const auto& [attributes, hasFill, fill, strokeWidth] : cases) {
        const SvgShape shape = Read(fmt::format("<circle cx='0' cy='0' r='1' {}/>", attributes)).Circles.at(0);
        EXPECT_EQ(std::tie(shape.HasFill, shape.HTMLFillColor, shape.StrokeWidth, shape.HasStroke),
                  std::tuple(hasFill, fill, strokeWidth, strokeWidth > 0));
    }
    EXPECT_THAT(logLines, testing::ElementsAre("Color string: 'mauvish' could not be parsed. Returning black."));
}

TEST_F(SvgParserTest, MalformedDrawingsGiveAnErrorAndNeverCrashOrHang) {
    // A size in percent is accepted by the other tests, but one in px is refused, as are nan and a
    // number too large for a float.
    for (const char* svg : {"", "<svg", "<svg width='1'/>", "<svg width='50px' height='1'/>",
                            "<svg width='nan' height='1'/>", "<svg width='1e99' height='1'/>"})
        EXPECT_THROW(SvgParser::Parse(svg, 1, 1), Error) << svg;
    // The last two are well formed, but at one point per unit of length they would need an
    // enormous number of points. The one before them has no length at all.
    for (const char* d : {"", "Z", "M1", "H1", "M1,-", "C1,1 2,2 3,3", "M0,0 C0,0 0,0 0,0",
                          "M0,0 C1,1 2,2 99999999999,0", "M0,0 C1,1 2,2 300000000000000000000000000000000000000,0"})
        EXPECT_THROW(ReadPath(d), Error) << d;
    for (const char* fill : {"rgb(1,2)", "rgb(1,2,256)", " rgb(1,2,3)", "rgba(1,2,3)", "rgb"})
        EXPECT_THROW(Read(fmt::format("<circle cx='0' cy='0' r='1' fill='{}'/>", fill)), Error) << fill;

    std::string open, close;
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit, and
    // that would end the whole test run instead of failing one test.
    for (int depth = 0; depth < 200'000; ++depth) {
        open += "<g>";
        close += "</g>";
    }
    EXPECT_THROW(Read(open + "<circle/>" + close), Error);
}

TEST_F(SvgParserTest, ASegmentConvertsBetweenLengthAndProgress) {
    // It covers 8 t^3.
    SvgBSpline segment({}, {}, {}, {8, 0, 0});
    // Half the progress covers 8 * 0.125 = 1. Distances outside the segment are held at its ends:
    // -1 gives progress 0, and 99 gives the end point at 8.
    EXPECT_NEAR(segment.DistanceToProgress(1), 0.5f, 1e-3f);
    EXPECT_NEAR(segment.ProgressToDistance(0.5f), 1, 1e-3f);
    EXPECT_EQ(segment.DistanceToProgress(-1), 0);
    EXPECT_NEAR(segment.EvaluatePositionFromDistance(99).x, 8, 1e-4f);
}
