/*
 * Scrolls a list by pointer, wheel and code and reads how far its content has moved. The view is
 * 1000 units high and the content 4000, so 3000 is the furthest it can go. The pointer moves in
 * pixels, each worth two units.
 */
#include "platform/canvas/ScrollView.h"

#include "platform/input/Input.h"
#include "support/CanvasTest.h"

namespace {

class ScrollViewTest : public CanvasTest {
protected:
    ScrollViewTest() {
        Show(R"(<Element name="List" height="1000"><Image/><RectClip/><ScrollView/>
                  <Element name="Content" anchor="top" height="4000"/>
                  <Element name="VerticalThumb" anchor="right" width="12"/>
                </Element>)");
    }

    float scrolled() { return Element("Content").anchoredPosition().y; }
};

} // namespace

TEST_F(ScrollViewTest, FollowsThePointerAlongItsAxisThenGlidesToARest) {
    Drag({270, 400}, {300, 450});
    // 50 pixels upwards make 100 units; the 30 sideways are ignored.
    EXPECT_EQ(Element("Content").anchoredPosition(), Vector2(0, 100));
    Release();
    RunFrames(240);
    const float rest = scrolled();
    EXPECT_GT(rest, 300);
    RunFrames();
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(ScrollViewTest, GivesBeyondItsEndAndSpringsBack) {
    Drag({270, 600}, {270, 400});
    // The pull is 400 units past the end, but the content yields less than that.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-250)));
    Release();
    RunFrames(90);
    EXPECT_NEAR(scrolled(), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelAndCodeMoveItWithinItsEnds) {
    Input::MovePointer({270, 480});
    Input::TurnWheel({0, -100});
    RunFrames();
    EXPECT_EQ(scrolled(), 3000);
    // The view shows a quarter of the content, so the thumb is 250 high and sits at the bottom.
    EXPECT_EQ(PlaceOf("VerticalThumb"), (Rect{1068, 460, 12, 250}));

    On<ScrollView>("List").normalizedPosition({0, 0.75f});
    // 1 stands for the top, so 0.75 is a quarter of 3000.
    EXPECT_EQ(scrolled(), 750);

    Element("Content").sizeDelta({0, 500});
    RunFrames(90);
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    EXPECT_FALSE(Element("VerticalThumb").gameObject().activeSelf());
}
