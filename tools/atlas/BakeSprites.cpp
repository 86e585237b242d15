// bake-sprites [--scale S] STEM [PREFIX FOLDER]...: packs the SVG and PNG files below the folders into the pages
// STEM*.png, and lists them in STEM.list. A sprite's name is the prefix and its path in the folder, without the
// extension. With a scale, the pixels are drawn at that share of their size, for a smaller screen; the list still
// gives sizes and borders at the full size, in which the game lays sprites out.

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

/// At the full size, one page holds nearly all of the interface, so that a screen takes few draw calls.
constexpr int PageSide = 4096;

/// A smaller set is drawn on a small screen, where a start waits for its pages: they are half as wide and high again
/// as its scale makes them, so that several decode at once, for a few more draw calls.
int PageSideAt(float scale) {
    return scale < 1 ? static_cast<int>(std::lround(PageSide * scale / 2)) : PageSide;
}

using Border = std::array<float, 4>;

/// Cairo's pixels are premultiplied words.
Bitmap::Pixel Straightened(uint32_t word) {
    const uint32_t alpha = word >> 24;
    const auto part = [&](int shift) { return uint8_t(alpha ? ((word >> shift & 255) * 255 + alpha / 2) / alpha : 0); };
    return {part(16), part(8), part(0), uint8_t(alpha)};
}

/// A sprite as drawn, beside the size that the game lays it out at.
struct Drawing {
    struct Size {
        int width = 0, height = 0;
    };

    Bitmap bitmap;
    Size size;
};

int Scaled(int length, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(length) * scale)));
}

Drawing DrawSvg(const std::filesystem::path& file, float scale) {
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

    const Drawing::Size size{static_cast<int>(std::lround(viewport.width)),
                             static_cast<int>(std::lround(viewport.height))};
    Bitmap bitmap(Scaled(size.width, scale), Scaled(size.height, scale));
    // Whole pixels: the drawing fills the bitmap at either scale, as the sprite's place on its page is all of it.
    viewport.width *= static_cast<double>(bitmap.width) / size.width;
    viewport.height *= static_cast<double>(bitmap.height) / size.height;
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
    return {std::move(bitmap), size};
}

/// Each pixel the average of those that it covers, weighted by their alpha so that clear ones lend it no colour.
Bitmap Shrunk(const Bitmap& from, int width, int height) {
    Bitmap to(width, height);
    const float across = static_cast<float>(from.width) / width, down = static_cast<float>(from.height) / height;
    const auto span = [](int at, float step, int length) {
        const int first = static_cast<int>(static_cast<float>(at) * step);
        return std::pair(first,
                         std::clamp(static_cast<int>(std::ceil(static_cast<float>(at + 1) * step)), first + 1, length));
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, across, from.width);
            const auto [top, bottom] = span(y, down, from.height);
            std::array<uint32_t, 4> sum{};
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column) {
                    const Bitmap::Pixel pixel = from.at(column, row);
                    for (size_t part = 0; part < 3; ++part)
                        sum[part] += uint32_t{pixel[part]} * pixel[3];
                    sum[3] += pixel[3];
                }
            const auto count = static_cast<uint32_t>((right - left) * (bottom - top));
            const auto part = [&](size_t index) { return uint8_t(sum[3] ? (sum[index] + sum[3] / 2) / sum[3] : 0); };
            to.at(x, y) = {part(0), part(1), part(2), uint8_t((sum[3] + count / 2) / count)};
        }
    return to;
}

Drawing ReadPng(const std::filesystem::path& file, float scale) {
    int width = 0, height = 0;
    const std::shared_ptr<stbi_uc> bytes(stbi_load(file.c_str(), &width, &height, nullptr, sizeof(Bitmap::Pixel)),
                                         stbi_image_free);
    Require(bytes != nullptr, "{}: cannot be read as a picture", file.string());
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels.data(), bytes.get(), std::span(bitmap.pixels).size_bytes());
    if (scale == 1)
        return {std::move(bitmap), {width, height}};
    return {Shrunk(bitmap, Scaled(width, scale), Scaled(height, scale)), {width, height}};
}

/// The root element's `data-border`: "all", "horizontal vertical" or "left top right bottom".
Border ReadBorder(const std::filesystem::path& file, Drawing::Size size) {
    pugi::xml_document document;
    document.load_file(file.c_str());
    std::istringstream text(document.document_element().attribute("data-border").as_string("0"));
    const std::vector<float> given(std::istream_iterator<float>(text), {});
    Require(text.eof() && (given.size() == 1 || given.size() == 2 || given.size() == 4),
            "{}: data-border takes one, two or four numbers", file.string());
    Border border;
    for (size_t edge = 0; edge < border.size(); ++edge)
        border[edge] = given[edge % given.size()];
    Require(std::ranges::min(border) >= 0 && border[0] + border[2] <= static_cast<float>(size.width) &&
                border[1] + border[3] <= static_cast<float>(size.height),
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

/// The longest run of whole rows or of whole columns in which every pixel is opaque, whichever is larger, as "x y width
/// height" in fractions from the bottom left; all zeros when there is none. A run that stops short of the picture's
/// edge leaves out its last pixel there, which filtering blends with its see-through neighbour.
std::string OpaquePart(const Bitmap& bitmap) {
    const auto opaque = [&](int x, int y) { return bitmap.at(x, y)[3] == 255; };
    // The longest run of lines, each of `length` pixels, for which `filled(line)` holds.
    const auto longestRun = [](int lines, const auto& filled) {
        std::pair<int, int> best{0, 0};
        for (int start = 0, line = 0; line <= lines; ++line)
            if (line == lines || !filled(line)) {
                if (line - start > best.second - best.first)
                    best = {start, line};
                start = line + 1;
            }
        return best;
    };
    const int width = bitmap.width, height = bitmap.height;
    const auto [top, bottom] = longestRun(height, [&](int row) {
        for (int x = 0; x < width; ++x)
            if (!opaque(x, row))
                return false;
        return true;
    });
    const auto [left, right] = longestRun(width, [&](int column) {
        for (int y = 0; y < height; ++y)
            if (!opaque(column, y))
                return false;
        return true;
    });
    // Pixels, from the top left.
    std::array<int, 4> part = int64_t{bottom - top} * width >= int64_t{right - left} * height
                                  ? std::array{0, top, width, bottom}
                                  : std::array{left, 0, right, height};
    const auto inset = [](int& low, int& high, int size) {
        low += low > 0;
        high -= high < size;
    };
    inset(part[0], part[2], width);
    inset(part[1], part[3], height);
    if (part[0] >= part[2] || part[1] >= part[3])
        return "0 0 0 0";
    const auto fraction = [](int pixels, int size) { return static_cast<double>(pixels) / size; };
    return fmt::format("{} {} {} {}", fraction(part[0], width), fraction(height - part[3], height),
                       fraction(part[2] - part[0], width), fraction(part[3] - part[1], height));
}

/// How far from the middle the pixels that are not wholly see-through reach, with a pixel beyond for filtering, in
/// halves of the width and the height: at most 1 for a round picture, and sqrt(2) for one that fills its corners. A
/// turned picture changes no more than the bounds of that ellipse.
double Reach(const Bitmap& bitmap) {
    const double halfWidth = bitmap.width / 2.0, halfHeight = bitmap.height / 2.0;
    double farthest = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.at(x, y)[3] > 0) {
                // The far corner of the pixel beyond this one.
                const double across = (std::abs(x + 0.5 - halfWidth) + 1.5) / halfWidth,
                             up = (std::abs(y + 0.5 - halfHeight) + 1.5) / halfHeight;
                farthest = std::max(farthest, across * across + up * up);
            }
    return std::min(std::sqrt(farthest), std::sqrt(2.0));
}

void Bake(const std::string& stem, float scale, const std::map<std::string, std::filesystem::path>& files) {
    std::vector<Bitmap> bitmaps;
    std::vector<Drawing::Size> sizes;
    std::vector<Border> borders;
    for (const auto& [name, file] : files) {
        const bool drawn = file.extension() == ".svg";
        Drawing drawing = drawn ? DrawSvg(file, scale) : ReadPng(file, scale);
        borders.push_back(drawn ? ReadBorder(file, drawing.size) : Border{});
        bitmaps.push_back(std::move(drawing.bitmap));
        sizes.push_back(drawing.size);
    }

    const std::vector<SheetPlace> places = WriteSheets(bitmaps, PageSideAt(scale), stem);
    std::string list;
    for (size_t index = 0; const auto& [name, file] : files) {
        list += fmt::format("\"{}\" {} {} {} {} {} {} {}\n", name, places[index].page, places[index].uv,
                            sizes[index].width, sizes[index].height, fmt::join(borders[index], " "),
                            OpaquePart(bitmaps[index]), Reach(bitmaps[index]));
        ++index;
    }
    WriteText(stem + ".list", list);
}

} // namespace

int main(int count, char** arguments) try {
    std::span<char*> words(arguments + 1, count - 1);
    float scale = 1;
    if (words.size() >= 2 && std::string_view(words[0]) == "--scale") {
        scale = std::stof(words[1]);
        words = words.subspan(2);
    }
    Require(!words.empty() && words.size() % 2 == 1 && scale > 0 && scale <= 1,
            "usage: bake-sprites [--scale 0..1] STEM [PREFIX FOLDER]...");
    Bake(words[0], scale, FindSprites(words.subspan(1)));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
