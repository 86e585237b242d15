/*
 * Types into a text field through simulated input and records each text it announces. Taps use
 * screen pixels, while places are read in canvas units, two to a pixel here. The label shows the
 * text after frames have run.
 */
#include "platform/canvas/InputField.h"

#include "support/CanvasTest.h"

namespace {

class InputFieldTest : public CanvasTest {
protected:
    InputFieldTest() {
        Show(R"(<Element name="Field" size="400 100"><Image/><RectClip/><InputField characterLimit="40"/>
                  <Element name="Label"><TextLabel/></Element><Element name="Placeholder"/>
                </Element>)");
        field().onValueChanged.Add(Lifetime::Forever(), [this](const std::string& text) { changes.push_back(text); });
    }

    InputField& field() { return On<InputField>("Field"); }

    std::vector<std::string> changes;
};

} // namespace

TEST_F(InputFieldTest, EditsWholeCharactersOnlyWhileItHasTheKeyboard) {
    Input::TypeText("early");
    Tap({270, 480});
    Input::TypeText("aé\n€");
    // The caret moves between é and €. Backspace then removes all of é, and the first Delete all
    // of €; the second finds nothing to remove and announces no change.
    Input::PressKey(EditKey::Left);
    Input::PressKey(EditKey::Backspace);
    Input::TypeText("<u>");
    Input::PressKey(EditKey::Delete);
    Input::PressKey(EditKey::Delete);
    Tap({10, 10});
    Input::TypeText("late");
    RunFrames();
    EXPECT_THAT(changes, testing::ElementsAre("aé€", "a€", "a<u>€", "a<u>"));
    // Typed angle brackets stay plain characters and are not taken as markup.
    EXPECT_EQ(On<TextLabel>("Label").plainText(), "a<u>");
    EXPECT_FALSE(Element("Placeholder").gameObject().activeSelf());
}

TEST_F(InputFieldTest, LongTextIsLimitedAndSlidesToKeepTheCaretInSight) {
    Tap({270, 480});
    Input::TypeText(std::string(100, 'm'));
    RunFrames();
    EXPECT_EQ(field().text().size(), 40u);
    // The field spans 340 to 740, so the caret rests on its right edge and, after Home, on its
    // left.
    EXPECT_EQ(PlaceOf("Caret").max().x, 740);

    Input::PressKey(EditKey::Home);
    RunFrames();
    EXPECT_EQ(PlaceOf("Caret").x, 340);
}
