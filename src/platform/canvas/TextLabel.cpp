/*
 * Shapes a string into glyphs, breaks them into lines for the label's rectangle and paints them in
 * layers. Each stage is kept in mutable members that const queries fill on demand: Shaped redoes
 * the glyphs once _shapedWith is null, and Arrange redoes the breaks when the format or the room
 * has changed. _layout holds one set of breaks at a time, shared by fitting, measuring and
 * painting, so whatever reads its lines must go through Arrange first. Painting and link lookup
 * both walk the glyphs through ForEachGlyph, so they agree on where each one stands.
 */
#include "platform/canvas/TextLabel.h"

#include "platform/canvas/Painter.h"
#include "platform/scene/ScriptFields.h"
#include "platform/text/GlyphField.h"
#include "platform/text/Utf8.h"

#include <limits>

REGISTER_SCRIPT(TextLabel);

namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// Overflow below this many ems is rounding.
constexpr float OverflowTolerance = 0.01f;
/// Halvings of the range of sizes when text shrinks to fit.
constexpr int ShrinkSteps = 7;
/// From the baseline, in ems.
constexpr float UnderlineBottom = -0.17f, UnderlineThickness = 0.07f;

/// One glyph at its place.
struct SetGlyph {
    // References, not copies: the glyph and its style live in _layout, so a SetGlyph should not
    // outlive the visit.
    const Font::Shaped& shaped;
    const RichText::Style& style;
    Vector2 pen;
    float fontSize;
    /// As wide as its advance, as high as the distance between lines.
    Rect box;

    Rect Scaled(const Rect& ems, Vector2 shift) const {
        // With the pen at x = 100 and a size of 20, a span from 0.1 to 0.6 ems lands at 102 to
        // 112.
        return Rect::MinMax(pen + (ems.min() + shift) * fontSize, pen + (ems.max() + shift) * fontSize);
    }
};

GlyphStyle StyleInEms(float thickness, float softness = 0) {
    return {.thickness = thickness * GlyphField::ValuePerEm, .softness = softness * GlyphField::ValuePerEm};
}

} // namespace

void TextLabel::text(std::string_view value) {
    if (_text != value) {
        _text = value;
        _shapedWith = nullptr;
    }
}

void TextLabel::richText(bool value) {
    _richText = value;
    _shapedWith = nullptr;
}

void TextLabel::font(Resource<Font> value) {
    if (_font != value) {
        _font = std::move(value);
        _shapedWith = nullptr;
    }
}

const TextLayout& TextLabel::Shaped() const {
    if (!_shapedWith) {
        // Holds the font really used, so that a null _font still marks the layout as current and
        // painting takes its cells and atlas from the font that shaped the glyphs.
        _shapedWith = _font ? _font : Font::Default();
        _layout.Shape(*_shapedWith, _text, _richText);
        // Neither cached result records the text it was made for, so both must go when the glyphs
        // change.
        _fit.reset();
        _measure.reset();
    }
    return _layout;
}

/// Each line is one em high, so a label as high as its font size holds a line.
Vector2 TextLabel::BlockSize(float fontSize) const {
    const auto lines = static_cast<float>(_layout.lines().size());
    // Three lines at spacing 1.2 and size 10 are 1 + 2 * 1.2 = 3.4 ems, or 34 units, high. No
    // lines give height 0.
    return Vector2(_layout.width(), lines > 0 ? 1 + (lines - 1) * format.lineSpacing : 0) * fontSize;
}

/// Leaves the lines broken for that size.
bool TextLabel::Fits(float fontSize, Vector2 room) const {
    // The layout measures in ems: a room 200 units wide at size 50 takes lines of 4 ems.
    _layout.Wrap(format.wrap ? room.x / fontSize : Unbounded);
    const Vector2 overflow = BlockSize(fontSize) - room;
    // At size 50 an excess of up to 0.5 units still fits. A word split between lines fails however
    // much room there is.
    return !_layout.splitsWord() && std::max(overflow.x, overflow.y) <= OverflowTolerance * fontSize;
}

float TextLabel::Arrange() const {
    Shaped();
    const Vector2 room = rectTransform().rect().size();
    // Valid only while the lines in _layout are still broken for this fit, so whatever breaks them
    // otherwise must reset _fit.
    if (_fit && _fit->format == format && _fit->room == room)
        return _fit->fontSize;

    float size = format.fontSize;
    if (format.minFontSize > 0 && format.minFontSize < size && !Fits(size, room)) {
        // Bisects between a size taken to fit and one known not to. The minimum itself is not
        // tried first, so it remains the answer when no trial fits. From 48 down to 16, seven
        // halvings narrow the range of 32 to 0.25.
        float tooLarge = std::exchange(size, format.minFontSize);
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float middle = (size + tooLarge) / 2;
            (Fits(middle, room) ? size : tooLarge) = middle;
        }
    }
    // The last trial may have been a size that failed, so Fits runs once more to leave the lines
    // broken for the chosen size.
    _fit = Fit{format, room, size, Fits(size, room)};
    return size;
}

float TextLabel::PreferredLength(int axis) const {
    Shaped();
    const float width = rectTransform().rect().width;
    if (!_measure || _measure->format != format || _measure->width != width) {
        _layout.Wrap(Unbounded);
        const float unwrapped = BlockSize(format.fontSize).x;
        // Called for its line breaks; the answer is not needed. The height is that of the full
        // font size, before any shrinking.
        Fits(format.fontSize, {width, Unbounded});
        _measure = Measure{format, width, {unwrapped, BlockSize(format.fontSize).y}};
        // The breaks now belong to this measurement, so the next Arrange has to redo them even for
        // an unchanged rectangle.
        _fit.reset();
    }
    return _measure->size[axis];
}

float TextLabel::fittedFontSize() const {
    return Arrange();
}

std::string TextLabel::plainText() const {
    return Utf8::Encode(Shaped().text().characters);
}

bool TextLabel::clipped() const {
    Arrange();
    // Arrange returns with _fit set on both of its paths, so it can be read here.
    return !_fit->fits;
}

bool TextLabel::hasMissingGlyphs() const {
    return Shaped().hasMissingGlyphs();
}

Rect TextLabel::textRect() const {
    // Arrange runs as the argument, before BlockSize reads the lines that it breaks.
    return AlignedIn(rectTransform().rect(), BlockSize(Arrange()), align.fraction);
}

float TextLabel::OffsetOfCharacter(size_t index) const {
    float ems = 0;
    // Compares character indices, not glyph positions. Advances of 0.5, 0.6 and 0.4 ems at size 10
    // put index 2 at 11 units; an index past the end gives the whole length.
    for (const Font::Shaped& shaped : Shaped().glyphs())
        ems += shaped.character < index ? shaped.advance : 0;
    return ems * Arrange();
}

template <class Visit>
void TextLabel::ForEachGlyph(Visit visit) const {
    const float size = Arrange();
    const Rect block = textRect();
    const float pitch = format.lineSpacing * size;
    // Y grows upwards, so lines step down from the top. With the top at 50, size 10 and spacing
    // 1.2, their middles are at 45, 33 and 21.
    float middle = block.max().y - size / 2;
    for (const TextLayout::Line& line : _layout.lines()) {
        // Capitals stand in the middle of their line, which is where the eye wants a button's label.
        Vector2 pen(block.x + (block.width - line.width * size) * align.fraction.x,
                    middle - _shapedWith->capHeight() * size / 2);
        for (const Font::Shaped& shaped : _layout.glyphs().subspan(line.begin, line.end - line.begin)) {
            const Rect box{pen.x, middle - pitch / 2, shaped.advance * size, pitch};
            visit(SetGlyph{shaped, _layout.text().styles[shaped.character], pen, size, box});
            pen.x += box.width;
        }
        middle -= pitch;
    }
}

const RichText::Link* TextLabel::LinkAt(Vector2 screenPoint) const {
    const std::optional<Vector2> point = FlatTransform(transform().localToWorld()).Undo(screenPoint);
    const RichText::Link* found = nullptr;
    // The walk does not stop at a match, so the last glyph wins where boxes overlap. A point that
    // cannot be mapped back matches nothing.
    ForEachGlyph([&](const SetGlyph& glyph) {
        if (point && glyph.style.link >= 0 && glyph.box.Contains(*point))
            found = &_layout.text().links[glyph.style.link];
    });
    return found;
}

void TextLabel::Paint(Painter& painter, const Rect&) const {
    // Each layer is drawn for the whole text before the next, so that no glyph's outline covers its neighbour.
    const FontMaterial material = _fontMaterial ? *_fontMaterial : FontMaterial();
    // Outline and shadow spread from the thickened letter: thickening 0.02 and outline 0.05 reach
    // 0.07 ems.
    const float outerEdge = material.thickening + material.outline;
    if (material.shadowColor.a > 0)
        PaintGlyphs(painter, material.shadowOffset, StyleInEms(outerEdge, material.shadowSoftness),
                    material.shadowColor);
    if (material.outline > 0)
        PaintGlyphs(painter, {}, StyleInEms(outerEdge), material.outlineColor);
    PaintGlyphs(painter, {}, StyleInEms(material.thickening), std::nullopt);
}

/// Without `ink`, in the text's own colours and with its underlines.
void TextLabel::PaintGlyphs(Painter& painter, Vector2 shift, const GlyphStyle& style, std::optional<Color> ink) const {
    ForEachGlyph([&](const SetGlyph& glyph) {
        const std::optional<Color> given = ink ? ink : glyph.style.color;
        // A layer's or the markup's colour is multiplied by the label's alpha, so that it fades
        // with the label; color() is used as it is.
        const Color shade = given ? *given * Color{1, 1, 1, alpha()} : color();
        const Font::Cell& cell = _shapedWith->cell(glyph.shaped.glyph);
        painter.AddGlyph(glyph.Scaled(cell.quad, glyph.shaped.offset + shift), cell.uv, shade, _shapedWith->atlas(),
                         style);
        // Only the pass without ink draws underlines, so they get neither shadow nor outline. Each
        // is one advance long and meets the next glyph's.
        if (glyph.style.underlined && !ink)
            painter.Add(glyph.Scaled({0, UnderlineBottom, glyph.shaped.advance, UnderlineThickness}, {}), {}, shade,
                        nullptr);
    });
}

void TextLabel::Bind(Fields& fields) {
    Graphic::Bind(fields);
    auto& [fontSize, minFontSize, lineSpacing, wrap] = format;
    BIND(_text, _richText, _font, _fontMaterial, align, fontSize, minFontSize, lineSpacing, wrap);
    // Binding may write the text and font directly, past the setters that would drop the old
    // shape.
    _shapedWith = nullptr;
}
