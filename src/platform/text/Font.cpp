/*
 * Loads a font together with its baked glyph table and atlas, and turns characters into placed
 * glyphs through HarfBuzz. Loading opens the typeface first, because the glyph table is sized by
 * its glyph count. Shaping swaps every glyph without a cell for the replacement mark, so its
 * results can go straight to `cell()`, which does not check. Each font shapes in one buffer of its
 * own, so two threads must not shape with the same font at once.
 */
#include "platform/text/Font.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/math/RectMath.h"
#include "platform/render/Texture.h"

#include <hb-ot.h>

#include <fstream>

namespace {

constexpr std::string_view FontFolder = "fonts";

// A value of 0 over the global range turns the feature off for the whole text.
constexpr hb_feature_t FeatureOff(hb_tag_t tag) {
    return {tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// The atlas has one glyph for each character, which also lets a caret stand between any two.
constexpr hb_feature_t NoLigatures[] = {FeatureOff(HB_TAG('l', 'i', 'g', 'a')), FeatureOff(HB_TAG('c', 'l', 'i', 'g')),
                                        FeatureOff(HB_TAG('c', 'a', 'l', 't'))};

std::shared_ptr<hb_font_t> OpenShaper(const std::filesystem::path& file) {
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    // HarfBuzz answers a missing or foreign file with an empty face, not with null, so the glyph
    // count is what tells.
    Require(hb_face_get_glyph_count(face.get()) > 0, "{}: cannot be read as a font", file.string());
    // The font holds a reference to its face and the face to its blob, so both outlive the local
    // pointers.
    return {hb_font_create(face.get()), hb_font_destroy};
}

// A HarfBuzz font is scaled to its units per em unless told otherwise. With 1000 units, an advance
// of 500 becomes 0.5 em.
float EmsPerUnit(hb_font_t* shaper) {
    return 1.0f / static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
}

/// The baker writes a line for each glyph: its number, its quad and its place in the atlas.
std::vector<std::optional<Font::Cell>> ReadCells(const std::filesystem::path& file, size_t glyphCount) {
    // Glyphs without a line stay empty, which `Shape` takes as not baked.
    std::vector<std::optional<Font::Cell>> cells(glyphCount);
    std::ifstream lines(file);
    Font::Cell cell;
    // The number is checked before it serves as an index; one out of range ends the reading.
    for (size_t glyph = 0; lines >> glyph >> cell.quad >> cell.uv && glyph < glyphCount;)
        cells[glyph] = cell;
    // A missing file or a malformed number stops the stream short of its end. The mark must have a
    // cell, as `Shape` falls back on it.
    Require(lines.eof() && cells[Font::ReplacementMark], "{}: is not this font's list of glyphs", file.string());
    return cells;
}

} // namespace

Resource<Font> Font::Load(std::string_view name) {
    std::optional<std::filesystem::path> file = Resources::Find(FontFolder, name, ".ttf");
    if (!file)
        return nullptr;
    const auto font = std::make_shared<Font>();
    font->_shaper = OpenShaper(*file);
    font->_buffer = {hb_buffer_create(), hb_buffer_destroy};
    hb_font_t* shaper = font->_shaper.get();
    // `replace_extension` changes the path in place: Rounded.ttf becomes Rounded.glyphs here and
    // Rounded.png below. The typeface must therefore be opened before this.
    font->_cells = ReadCells(file->replace_extension(".glyphs"), hb_face_get_glyph_count(hb_font_get_face(shaper)));
    font->_atlasFile = file->replace_extension(".png");
    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    font->_capHeight = static_cast<float>(capHeight) * EmsPerUnit(shaper);
    return font;
}

Resource<Font> Font::Default() {
    const Resource<Font> font = Resources::Load<Font>("Rounded");
    Require(font != nullptr, "The default font is not in the asset folders");
    return font;
}

void Font::ReadAhead() {
    struct ReadFont {
        Resource<Font> font;
    };
    const Resource<Font>& font = Global<ReadFont>().font = Default();
    font->atlas()->ReadAhead();
}

// Creates the texture inside a const method and without a lock, so the first call must not overlap
// with another.
const Resource<Texture>& Font::atlas() const {
    if (!_atlas)
        _atlas = std::make_shared<Texture>(_atlasFile, Texture::Kind::Field);
    return _atlas;
}

void Font::Shape(std::span<const char32_t> characters, std::vector<Shaped>& glyphs) const {
    hb_buffer_t* buffer = _buffer.get();
    // Clearing also resets the content type, direction and script, so they are set anew for each
    // text.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (uint32_t index = 0; index < characters.size(); ++index)
        hb_buffer_add(buffer, characters[index], index);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_shaper.get(), buffer, NoLigatures, std::size(NoLigatures));

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float ems = EmsPerUnit(_shaper.get());
    glyphs.resize(hb_buffer_get_length(buffer));
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const bool baked = infos[index].codepoint < _cells.size() && _cells[infos[index].codepoint];
        // An unbaked glyph advances by the width of the mark that is drawn in its place.
        const hb_position_t advance =
            baked ? places[index].x_advance : hb_font_get_glyph_h_advance(_shaper.get(), ReplacementMark);
        glyphs[index] = {.glyph = baked ? infos[index].codepoint : ReplacementMark,
                         .character = infos[index].cluster,
                         .advance = static_cast<float>(advance) * ems,
                         .offset = Vector2(places[index].x_offset, places[index].y_offset) * ems};
    }
}
