#pragma once

#include "platform/text/Font.h"
#include "platform/text/RichText.h"

/// Text shaped once and broken into lines as often as needed. Lengths are in ems, so one layout serves every size.
class TextLayout {
public:
    /// The glyphs from `begin` up to `end`; blanks at which the line was broken belong to no line.
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
    };

    void Shape(const Font& font, std::string_view utf8, bool markup);
    /// Breaks at line feeds, and after blanks, hyphens and slashes to stay within `width`; inside a word only if it
    /// must.
    void Wrap(float width);

    const RichText& text() const { return _text; }
    std::span<const Font::Shaped> glyphs() const { return _glyphs; }
    /// Empty for an empty text.
    std::span<const Line> lines() const { return _lines; }
    /// That of the widest line.
    float width() const { return _width; }
    /// Whether `Wrap` had to break inside a word.
    bool splitsWord() const { return _splitsWord; }
    bool hasMissingGlyphs() const;

private:
    char32_t CharacterOf(size_t glyph) const { return _text.characters[_glyphs[glyph].character]; }
    size_t TakeLine(size_t begin, float width);
    void AddLine(size_t begin, size_t end);

    RichText _text;
    std::vector<Font::Shaped> _glyphs;
    std::vector<Line> _lines;
    float _width = 0;
    bool _splitsWord = false;
};
