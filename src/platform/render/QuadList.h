#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Texture.h"

#include <array>
#include <span>

/// How a distance-field glyph is inked. The widths are in field values: 0.5 is the field's whole reach.
/// An outline is the same glyph added earlier with more `thickness`; a soft shadow is also shifted, with `softness`.
struct GlyphStyle {
    /// Moves the edge outwards.
    float thickness = 0;
    /// Blurs the edge, on top of the one pixel that is always smoothed.
    float softness = 0;

    bool operator==(const GlyphStyle&) const = default;
};

/// Four corners in order round the edge, drawn as the triangles 0-1-2 and 0-2-3 and seen from both sides.
struct Quad {
    struct Corner {
        Vector2 position;
        /// (0, 0) is the bottom left of the texture.
        Vector2 uv;
        /// The same at every corner: a quad is drawn in one colour.
        Color32 color{255, 255, 255, 255};

        bool operator==(const Corner&) const = default;
    };

    std::array<Corner, 4> corners;

    /// Its corners run bottom left, top left, top right, bottom right.
    static Quad Upright(const Rect& place, const Rect& uv, Color32 color);
    /// Whether its sides run along the axes, as those of an `Upright` one do.
    bool upright() const;

    bool operator==(const Quad&) const = default;
};

/// Flat things to draw, back to front: in screen pixels, or in the x-y plane of a `QuadRenderer`.
///
/// Neighbours share a batch as long as they need one clip rectangle, one sprite texture and one glyph texture,
/// however sprites, glyphs and plain quads alternate. A list that is cleared and filled again does not allocate.
class QuadList {
public:
    enum class Paint : uint8_t { Plain, Sprite, Glyph };

    /// All of a quad, in fractions of it.
    static constexpr Rect Whole{0, 0, 1, 1};
    /// The reach of a quad that may show to its corners.
    static constexpr float Unbounded = 1.41421356f;

    struct Item {
        Quad quad;
        Paint paint = Paint::Plain;
        GlyphStyle style;
        /// The part of it, in fractions from its first corner towards its second and its fourth, that hides what lies
        /// behind: its colours are opaque, and so is that piece of the texture. Empty when there is none.
        Rect opaquePart;
        /// How far from its middle what shows of it reaches, in halves of the sides: within 1 for a round picture,
        /// whose bounds then stay as small however it is turned.
        float reach = Unbounded;

        bool operator==(const Item&) const = default;
    };

    /// Items drawn together: one draw call, or on a renderer that shades pixels on the CPU, one for each run of sprites
    /// or glyphs.
    struct Batch {
        Resource<Texture> sprites, glyphs;
        std::optional<Rect> clip;
        uint32_t first = 0, count = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Adds a piece of `texture` times the quad's colour, or just that colour when it is null. Every pixel of the
    /// `opaquePart` of that piece, in fractions of it, is opaque; `Whole` says that all are. What shows of it lies
    /// within its `reach`.
    void Add(const Quad& quad, const Resource<Texture>& texture = nullptr, const Rect& opaquePart = {},
             float reach = Unbounded);
    /// Adds a glyph from a texture of the kind `Field`, in the quad's colour.
    void AddGlyph(const Quad& quad, const Resource<Texture>& field, const GlyphStyle& style = {});

    /// Cuts the quads that are added from now on to a rectangle of screen pixels. It has no effect in the world.
    void Clip(std::optional<Rect> pixels) { _clip = pixels; }
    /// Makes the next quad begin a draw call.
    void EndBatch() { _open = false; }
    void Clear();

    /// Whether one opaque, upright quad hides all of a rectangle of screen pixels, so that nothing drawn before this
    /// list shows there.
    bool Covers(const Rect& pixels) const;
    /// How many items come before the last such quad, which cannot show within `pixels`; 0 when there is none.
    uint32_t CoveredIn(const Rect& pixels) const;
    /// Leaves out all that comes before the last such quad.
    void DropCovered(const Rect& pixels);
    /// The screen pixels that an item hides all that lies behind, when it is upright and has an opaque part; before its
    /// clip.
    static std::optional<Rect> Hides(const Item& item);

    std::span<const Item> items() const { return _items; }
    std::span<const Batch> batches() const { return _batches; }

    bool operator==(const QuadList&) const = default;

private:
    void Add(const Item& item, Resource<Texture> Batch::*slot, const Resource<Texture>& texture);

    std::vector<Item> _items;
    std::vector<Batch> _batches;
    std::optional<Rect> _clip;
    bool _open = false;
};
