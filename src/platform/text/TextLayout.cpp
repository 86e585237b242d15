/*
 * Shapes a text once and then breaks its glyphs into lines for any width. `Shape` empties the
 * lines, so `Wrap` must follow it before lines or width are read.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace {

/// Lets text that was measured and then given exactly that width stay on its line, whatever the rounding.
constexpr float WrapTolerance = 0.001f;

bool AllowsBreakAfter(char32_t character) {
    return std::u32string_view(U" -/\u2013\u2014\u200B").find(character) != std::u32string_view::npos;
}

} // namespace

void TextLayout::Shape(const Font& font, std::string_view utf8, bool markup) {
    _text.Read(utf8, markup);
    font.Shape(_text.characters, _glyphs);
    _lines.clear();
}

void TextLayout::Wrap(float width) {
    _lines.clear();
    _width = 0;
    _splitsWord = false;
    for (size_t next = 0; next < _glyphs.size();)
        next = TakeLine(next, width + WrapTolerance);
}

// A line feed without a glyph does not count, since it ends a line and belongs to none.
bool TextLayout::hasMissingGlyphs() const {
    return std::ranges::any_of(_glyphs, [&](const Font::Shaped& shaped) {
        return shaped.glyph == Font::ReplacementMark && _text.characters[shaped.character] != '\n';
    });
}

/// Adds the line that starts at the glyph `begin`, and answers where the next one starts.
size_t TextLayout::TakeLine(size_t begin, float width) {
    size_t lastBreak = begin;
    size_t end = begin;
    for (float pen = 0; end < _glyphs.size() && CharacterOf(end) != '\n'; ++end) {
        pen += _glyphs[end].advance;
        // A line takes at least one glyph, so wrapping moves on even at width 0. Spaces may
        // overrun, as `AddLine` trims them.
        if (pen > width && end > begin && CharacterOf(end) != ' ') {
            // `lastBreak` still at `begin` means that no break was found. With advances of 1 and a
            // width of 2, "abcd" splits into "ab" and "cd".
            _splitsWord |= lastBreak == begin;
            const size_t next = lastBreak == begin ? end : lastBreak;
            AddLine(begin, next);
            return next;
        }
        if (AllowsBreakAfter(CharacterOf(end)))
            lastBreak = end + 1;
    }
    AddLine(begin, end);
    // Steps over the line feed, so one at the very end adds no empty line.
    return end + 1;
}

void TextLayout::AddLine(size_t begin, size_t end) {
    while (end > begin && CharacterOf(end - 1) == ' ')
        --end;
    Line& line = _lines.emplace_back(Line{begin, end});
    for (size_t glyph = begin; glyph < end; ++glyph)
        line.width += _glyphs[glyph].advance;
    _width = std::max(_width, line.width);
}
