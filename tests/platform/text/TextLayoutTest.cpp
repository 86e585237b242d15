/*
 * Text is shaped with the default font and wrapped to a width, and the tests compare the resulting
 * lines, joined into one string. Broken leaves its result in the shared layout, so a test can go
 * on to ask about widths, styles, split words or missing glyphs of the last text.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Utf8.h"
#include "support/ProcessTest.h"

namespace {

class TextLayoutTest : public ProcessTest {
protected:
    /// The lines, joined by "|".
    std::string Broken(std::string_view text, float width = 1000) {
        layout.Shape(*Font::Default(), text, true);
        layout.Wrap(width);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines())
            lines.push_back(Utf8::Encode(layout.text().characters.substr(line.begin, line.end - line.begin)));
        return fmt::to_string(fmt::join(lines, "|"));
    }

    float WidthOf(std::string_view text) {
        Broken(text);
        return layout.width();
    }

    TextLayout layout;
};

} // namespace

TEST_F(TextLayoutTest, BreaksWhereAReaderExpects) {
    // The limit is exactly the width of "mmm mm", so that text must still fit when three spaces
    // follow it; the spaces at the break are dropped.
    const float width = WidthOf("mmm mm");
    EXPECT_EQ(Broken("mmm mm   mmmm", width), "mmm mm|mmmm");
    EXPECT_EQ(Broken("mmm-mmmm", width), "mmm-|mmmm");
    EXPECT_EQ(Broken("mm mm\u00A0mm", width), "mm|mm\u00A0mm");
    EXPECT_EQ(Broken("a\r\n\nb", width), "a||b");
    EXPECT_FALSE(layout.splitsWord());
    // Even with no room each line takes one character, so wrapping always gets to the end.
    EXPECT_EQ(Broken("mm", 0), "m|m");
    EXPECT_TRUE(layout.splitsWord());
}

TEST_F(TextLayoutTest, Kerns) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.01f);
}

TEST_F(TextLayoutTest, HasTheShippedLanguagesAndMarksTheRest) {
    Broken("Größe ẞ œuf Ÿ ¿Qué? ¡Sí! ñ «\u202Fç\u00A0» „a“ ‘b’ – — … • € ™ ×\noffice");
    EXPECT_FALSE(layout.hasMissingGlyphs());
    // A malformed byte counts as missing too, although the mark shown for it has a glyph of its
    // own.
    for (const auto text : {"日本", "a\xFF", "Ł"}) {
        Broken(text);
        EXPECT_TRUE(layout.hasMissingGlyphs()) << text;
    }
    EXPECT_FALSE(Font::Default()->cell(Font::ReplacementMark).quad.empty());
}

TEST_F(TextLayoutTest, MalformedBytesBecomeReplacementMarks) {
    // A sequence that is cut short, overlong, a surrogate or above U+10FFFF gives a single mark,
    // not one for each byte. The byte after a broken sequence is kept, as the z shows.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\x80z", "a\uFFFDz"},     {"\xC3z", "\uFFFDz"},           {"\xE2\x82", "\uFFFD"}, {"\xC0\xAF", "\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD"}, {"\xF4\x90\x80\x80", "\uFFFD"}, {"é€😀", "é€😀"}};
    for (const auto& [bytes, read] : cases)
        EXPECT_EQ(Broken(bytes), read);
}

TEST_F(TextLayoutTest, ColoursNestAndUnknownTagsAreText) {
    // The inner closing tag returns to red, and the outer one to no colour. The surplus closing
    // tag vanishes, while a tag with an unknown name or colour stays as text.
    EXPECT_EQ(Broken("<color=#FF0000>a<color=#000>b</color>c</color></color>d <x> <color=no> 1<2"),
              "abcd <x> <color=no> 1<2");
    const std::vector<RichText::Style>& styles = layout.text().styles;
    EXPECT_EQ(styles[1].color, Color::Black);
    EXPECT_EQ(styles[2].color, Color::Red);
    EXPECT_FALSE(styles[3].color);
}
