#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Placement.h"
#include "platform/text/FontMaterial.h"
#include "platform/text/TextLayout.h"

struct GlyphStyle;

/// Shows text, on a screen canvas or a world canvas. The text is shaped when it changes, and broken into lines when
/// the rectangle or a setting does.
class TextLabel final : public Graphic {
public:
    /// What decides the size of the letters and the breaks.
    struct Format {
        /// In canvas units to the em.
        float fontSize = 48;
        /// When above 0, the text shrinks from `fontSize` as far as this to fit its rectangle.
        float minFontSize = 0;
        /// From one baseline to the next, in ems.
        float lineSpacing = 1.2f;
        bool wrap = true;

        bool operator==(const Format&) const = default;
    };

    /// UTF-8, with the markup of `RichText` unless `richText` is off.
    const std::string& text() const { return _text; }
    void text(std::string_view value);
    void richText(bool value);
    /// Null means the default, for both.
    const Resource<Font>& font() const { return _font; }
    void font(Resource<Font> value);
    const Resource<FontMaterial>& fontMaterial() const { return _fontMaterial; }
    void fontMaterial(Resource<FontMaterial> value) { _fontMaterial = std::move(value); }

    Format format;
    Alignment align;

    /// The size in use, after shrinking.
    float fittedFontSize() const;
    /// The text without its markup.
    std::string plainText() const;
    /// Whether the text overflows its rectangle, or had to be broken inside a word.
    bool clipped() const;
    /// Whether the font lacks one of its characters, which is then shown as a replacement mark.
    bool hasMissingGlyphs() const;
    /// The rectangle around the lines, in the element's space.
    Rect textRect() const;
    /// How far from the start of a one-line text the character at `index` begins.
    float OffsetOfCharacter(size_t index) const;

    /// The link at a point of the screen, or null; for a label on a screen canvas. Good until the text changes.
    const RichText::Link* LinkAt(Vector2 screenPoint) const;

    float PreferredLength(int axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;
    void Bind(Fields& fields) override;

private:
    /// What the lines were last broken for, and the size that came of it.
    struct Fit {
        Format format;
        Vector2 room;
        float fontSize = 0;
        bool fits = false;
    };

    /// What layout was last told, for a rectangle of that width.
    struct Measure {
        Format format;
        float width = 0;
        Vector2 size;
    };

    const TextLayout& Shaped() const;
    /// Breaks the lines for the present rectangle, and answers the font size.
    float Arrange() const;
    bool Fits(float fontSize, Vector2 room) const;
    Vector2 BlockSize(float fontSize) const;
    template <class Visit>
    void ForEachGlyph(Visit visit) const;
    void PaintGlyphs(Painter& painter, Vector2 shift, const GlyphStyle& style, std::optional<Color> ink) const;

    std::string _text;
    bool _richText = true;
    Resource<Font> _font;
    Resource<FontMaterial> _fontMaterial;

    /// Null while `_layout` is out of date.
    mutable Resource<Font> _shapedWith;
    mutable TextLayout _layout;
    mutable std::optional<Fit> _fit;
    mutable std::optional<Measure> _measure;
};
