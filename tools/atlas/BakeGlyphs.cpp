// bake-glyphs FONT STEM: writes the distance fields of a font's Western European letters to STEM.png, their places to
// STEM.glyphs, and the font itself, which shaping reads, to STEM.ttf.

#include "Sheet.h"
#include "platform/core/Error.h"
#include "platform/text/GlyphField.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <memory>
#include <set>

namespace {

constexpr int PageSide = 1280;

constexpr std::pair<char32_t, char32_t> Repertoire[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},                       // Basic Latin and its supplement
    {0x152, 0x153},   {0x178, 0x178},   {0x1E9E, 0x1E9E}, // The rest of French and German
    {0x2007, 0x203A},                                     // Typographic blanks, dashes and quotes
    {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x2212, 0x2212}, // Euro, trade mark, minus
};

/// Glyph 0, the font's mark for a character that it lacks, is always among them.
std::set<FT_UInt> GlyphsToBake(FT_Face face) {
    std::set<FT_UInt> glyphs{0};
    for (const auto& [first, last] : Repertoire)
        for (char32_t character = first; character <= last; ++character)
            glyphs.insert(FT_Get_Char_Index(face, character));
    return glyphs;
}

/// Leaves the glyph's bearings in `face->glyph`.
Bitmap RenderField(FT_Face face, FT_UInt glyph) {
    // The field is made from the filled bitmap: from the outline, overlapping contours come out corrupt.
    Require(!FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING), "glyph {} cannot be drawn", glyph);
    const FT_Bitmap& drawn = face->glyph->bitmap;
    if (drawn.width == 0 || drawn.rows == 0)
        return {};
    Require(!FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF), "glyph {} has no distance field", glyph);
    Bitmap field(drawn.width, drawn.rows);
    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x)
            field.at(x, y) = {255, 255, 255, drawn.buffer[y * drawn.pitch + x]};
    return field;
}

void Bake(const std::filesystem::path& font, const std::string& stem) {
    FT_Library library = nullptr;
    Require(!FT_Init_FreeType(&library), "FreeType does not start");
    const std::shared_ptr<FT_LibraryRec_> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    Require(!FT_New_Face(library, font.c_str(), 0, &face) && !FT_Set_Pixel_Sizes(face, 0, GlyphField::PixelsPerEm) &&
                !FT_Property_Set(library, "bsdf", "spread", &GlyphField::Spread),
            "{}: cannot be read as a font", font.string());

    std::vector<Bitmap> fields;
    std::vector<std::string> lines;
    for (const FT_UInt glyph : GlyphsToBake(face)) {
        const Bitmap& field = fields.emplace_back(RenderField(face, glyph));
        constexpr float Em = GlyphField::PixelsPerEm;
        lines.push_back(fmt::format("{} {} {} {} {}", glyph, face->glyph->bitmap_left / Em,
                                    (face->glyph->bitmap_top - field.height) / Em, field.width / Em,
                                    field.height / Em));
    }

    const std::vector<SheetPlace> places = WriteSheets(fields, PageSide, stem);
    std::string list;
    for (size_t index = 0; index < lines.size(); ++index) {
        Require(places[index].page == places.front().page, "{}: the glyphs do not fit one page", font.string());
        list += fmt::format("{} {}\n", lines[index], places[index].uv);
    }
    std::filesystem::copy_file(font, stem + ".ttf", std::filesystem::copy_options::overwrite_existing);
    WriteText(stem + ".glyphs", list);
}

} // namespace

int main(int count, char** arguments) try {
    Require(count == 3, "usage: bake-glyphs FONT STEM");
    Bake(arguments[1], arguments[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
