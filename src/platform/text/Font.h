#pragma once

#include "platform/math/Rect.h"
#include "platform/resources/Resources.h"

#include <span>

class Texture;
struct hb_buffer_t;
struct hb_font_t;

/// A typeface and the distance-field atlas that the build bakes from it. All lengths are in ems.
class Font {
public:
    /// One glyph of shaped text.
    struct Shaped {
        uint32_t glyph = 0;
        /// The index of the first character that it stands for.
        uint32_t character = 0;
        float advance = 0;
        Vector2 offset;
    };

    /// Where a glyph's picture stands from the pen, and where it lies in the atlas. Both are empty for a blank.
    struct Cell {
        Rect quad, uv;
    };

    /// The glyph that stands for any character the font lacks.
    static constexpr uint32_t ReplacementMark = 0;

    static Resource<Font> Load(std::string_view name);
    /// The font of a label that names none.
    static Resource<Font> Default();
    /// Starts reading the default font's atlas on a worker thread, and keeps the font loaded: for a host that is about
    /// to open its window and draw.
    static void ReadAhead();

    /// Replaces `glyphs` with those of `characters`, kerned. A character that it lacks gets the replacement mark.
    void Shape(std::span<const char32_t> characters, std::vector<Shaped>& glyphs) const;
    const Cell& cell(uint32_t glyph) const { return *_cells[glyph]; }

    float capHeight() const { return _capHeight; }
    /// Read on first use, so that a run which draws nothing never pays for it.
    const Resource<Texture>& atlas() const;

private:
    std::shared_ptr<hb_font_t> _shaper;
    std::shared_ptr<hb_buffer_t> _buffer;
    std::vector<std::optional<Cell>> _cells;
    std::filesystem::path _atlasFile;
    mutable Resource<Texture> _atlas;
    float _capHeight = 0;
};
