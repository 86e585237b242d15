/*
 * Checks how labels fit their text, find links under a point and report what can be seen on the
 * screen. Labels are built from markup sized in canvas units, while points and reported rectangles
 * are in pixels.
 */
#include "platform/canvas/Canvases.h"
#include "support/CanvasTest.h"

using TextLabelTest = CanvasTest;

TEST_F(TextLabelTest, ShrinksToFitAndSaysWhenItCannot) {
    Show(R"(<Element name="Label" size="300 80"><TextLabel fontSize="72" minFontSize="36" text="Play"/></Element>)");
    TextLabel& label = On<TextLabel>("Label");
    EXPECT_EQ(label.fittedFontSize(), 72);

    label.text("Einstellungen");
    EXPECT_FALSE(label.clipped());
    // Text too wide at 72 shrinks just far enough to fill the width of 300.
    EXPECT_NEAR(label.textRect().width, 300, 4);

    label.text("Datenschutzeinstellungen");
    // The size stops at the minimum, and the label admits that the text still does not fit.
    EXPECT_EQ(label.fittedFontSize(), 36);
    EXPECT_TRUE(label.clipped());
}

TEST_F(TextLabelTest, ALinkIsHitOnEachOfItsLinesAndNowhereElse) {
    Show(R"(<Element name="Label" anchor="bottom-left" size="600 220"><TextLabel fontSize="100" align="top-left"
              text='See &lt;link="https://a.test"&gt;privacy policy&lt;/link&gt; too'/></Element>)");
    const TextLabel& label = On<TextLabel>("Label");
    EXPECT_FALSE(label.LinkAt({30, 85}));
    EXPECT_FALSE(label.LinkAt({200, 25}));
    // The link breaks after its first word, and both parts return the same link with its full
    // text.
    ASSERT_TRUE(label.LinkAt({200, 85}));
    ASSERT_TRUE(label.LinkAt({30, 25}));
    EXPECT_EQ(label.LinkAt({30, 25})->id, "https://a.test");
    EXPECT_EQ(label.LinkAt({30, 25})->text, "privacy policy");
}

TEST_F(TextLabelTest, OnlyTextThatShowsIsListed) {
    Show(R"(<Element size="400 100"><TextLabel text="shown"/></Element>
            <Element><TextLabel/></Element>
            <Element active="false"><TextLabel text="inactive"/></Element>
            <Element><CanvasGroup alpha="0"/><Element><TextLabel text="faded"/></Element></Element>
            <Element position="1080 0"><TextLabel text="aside"/></Element>
            <Element size="100"><RectClip/><Element position="0 200"><TextLabel text="cut"/></Element></Element>)");
    const std::vector<Canvases::VisibleText> texts = Canvases::VisibleTexts();
    // The other labels are empty, inactive, faded to nothing, one canvas width aside, or cut away
    // by a clip.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].label->text(), "shown");
    EXPECT_LT(glm::distance(texts[0].rect.center(), Vector2(270, 480)), 0.01f);
}
