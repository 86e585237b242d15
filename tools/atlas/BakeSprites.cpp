// bake-sprites STEM [PREFIX FOLDER]...: packs the SVG and PNG files below the folders into the pages STEM*.png, and
// lists them in STEM.list. A sprite's name is the prefix and its path in the folder, without the extension.

#include "Sheet.h"
#include "platform/core/Error.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

namespace {

/// One page holds all of the interface, so that a screen takes few draw calls.
constexpr int PageSide = 4096;

using Border = std::array<float, 4>;

/// Cairo's pixels are premultiplied words.
Bitmap::Pixel Straightened(uint32_t word) {
    const uint32_t alpha = word >> 24;
    const auto part = [&](int shift) { return uint8_t(alpha ? ((word >> shift & 255) * 255 + alpha / 2) / alpha : 0); };
    return {part(16), part(8), part(0), uint8_t(alpha)};
}

Bitmap DrawSvg(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* opened = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!opened)
        Fail("{}: {}", file.string(), error->message);
    const std::shared_ptr<RsvgHandle> svg(opened, g_object_unref);
    RsvgRectangle viewport{};
    Require(rsvg_handle_get_intrinsic_size_in_pixels(opened, &viewport.width, &viewport.height) &&
                std::min(viewport.width, viewport.height) >= 1 &&
                std::max(viewport.width, viewport.height) <= PageSide / 2,
            "{}: the svg element needs a width and a height, from 1 to {}", file.string(), PageSide / 2);

    Bitmap bitmap(std::lround(viewport.width), std::lround(viewport.height));
    std::vector<uint32_t> words(bitmap.pixels.size());
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * sizeof(uint32_t)),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(opened, cairo.get(), &viewport, &error))
        Fail("{}: {}", file.string(), error->message);
    cairo_surface_flush(surface.get());
    std::ranges::transform(words, bitmap.pixels.begin(), Straightened);
    return bitmap;
}

Bitmap ReadPng(const std::filesystem::path& file) {
    int width = 0, height = 0;
    const std::shared_ptr<stbi_uc> bytes(stbi_load(file.c_str(), &width, &height, nullptr, sizeof(Bitmap::Pixel)),
                                         stbi_image_free);
    Require(bytes != nullptr, "{}: cannot be read as a picture", file.string());
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels.data(), bytes.get(), std::span(bitmap.pixels).size_bytes());
    return bitmap;
}

/// The root element's `data-border`: "all", "horizontal vertical" or "left top right bottom".
Border ReadBorder(const std::filesystem::path& file, const Bitmap& bitmap) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    std::istringstream text(document.document_element().attribute("data-border").as_string("0"));
    const std::vector<float> given(std::istream_iterator<float>(text), {});
    Require(text.eof() && (given.size() == 1 || given.size() == 2 || given.size() == 4),
            "{}: data-border takes one, two or four numbers", file.string());
    Border border;
    for (size_t edge = 0; edge < border.size(); ++edge)
        border[edge] = given[edge % given.size()];
    Require(std::ranges::min(border) >= 0 && border[0] + border[2] <= bitmap.width &&
                border[1] + border[3] <= bitmap.height,
            "{}: data-border does not fit the picture", file.string());
    return border;
}

std::map<std::string, std::filesystem::path> FindSprites(std::span<char*> prefixesAndFolders) {
    std::map<std::string, std::filesystem::path> files;
    for (size_t index = 0; index + 1 < prefixesAndFolders.size(); index += 2) {
        const std::filesystem::path prefix = prefixesAndFolders[index], folder = prefixesAndFolders[index + 1];
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const std::filesystem::path file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.extension() != ".svg" && file.extension() != ".png")
                continue;
            const std::string name = (prefix / file.lexically_relative(folder)).lexically_normal().replace_extension();
            Require(files.emplace(name, file).second, "{}: there already is a sprite \"{}\"", file.string(), name);
        }
    }
    return files;
}

void Bake(const std::string& stem, const std::map<std::string, std::filesystem::path>& files) {
    std::vector<Bitmap> bitmaps;
    std::vector<Border> borders;
    for (const auto& [name, file] : files) {
        const bool drawn = file.extension() == ".svg";
        bitmaps.push_back(drawn ? DrawSvg(file) : ReadPng(file));
        borders.push_back(drawn ? ReadBorder(file, bitmaps.back()) : Border{});
    }

    const std::vector<SheetPlace> places = WriteSheets(bitmaps, PageSide, stem);
    std::string list;
    for (size_t index = 0; const auto& [name, file] : files) {
        const bool opaque =
            std::ranges::all_of(bitmaps[index].pixels, [](const Bitmap::Pixel& pixel) { return pixel[3] == 255; });
        list += fmt::format("\"{}\" {} {} {} {} {} {:d}\n", name, places[index].page, places[index].uv,
                            bitmaps[index].width, bitmaps[index].height, fmt::join(borders[index], " "), opaque);
        ++index;
    }
    WriteText(stem + ".list", list);
}

} // namespace

int main(int count, char** arguments) try {
    Require(count >= 2 && count % 2 == 0, "usage: bake-sprites STEM [PREFIX FOLDER]...");
    Bake(arguments[1], FindSprites({arguments + 2, arguments + count}));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
