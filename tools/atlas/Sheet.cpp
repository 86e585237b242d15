/*
 * Arranges pictures in shelves on pages, writes each page as a PNG and tells where each picture
 * landed. Pack only decides positions and page sizes; WriteSheets then copies the pixels and
 * derives the fractions from the same slots. Slots hold a picture's index in the input, so the
 * places come back in input order although packing sorts by height.
 */
#include "Sheet.h"

#include "platform/core/Error.h"

#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace {

constexpr int Gutter = 4;

// Rounds up to a multiple of the gutter, then adds a gutter on both sides: 10 becomes 12 + 8 = 20.
int Padded(int length) {
    return (length + Gutter - 1) / Gutter * Gutter + 2 * Gutter;
}

// The corner of the padded area; the picture itself starts a gutter further in on both axes.
struct Slot {
    size_t bitmap = 0;
    int x = 0, y = 0;
};

struct Page {
    int width = 0, height = 0;
    std::vector<Slot> slots;
};

/// Shelves, the tallest bitmaps first.
std::vector<Page> Pack(std::span<const Bitmap> bitmaps, int side) {
    std::vector<size_t> order(bitmaps.size());
    std::iota(order.begin(), order.end(), 0);
    // With falling heights, the first picture on a shelf sets the shelf's height. Equal heights
    // keep their input order.
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return bitmaps[index].height; });

    std::vector<Page> pages;
    int x = 0, y = 0;
    for (const size_t index : order) {
        const int width = Padded(bitmaps[index].width), height = Padded(bitmaps[index].height);
        Require(width <= side && height <= side, "a picture is too large for a page of {} pixels", side);
        // The page's height so far is the foot of the current shelf. A page exists here, since x
        // is still 0 for the first picture and its width has been checked.
        if (x + width > side) {
            x = 0;
            y = pages.back().height;
        }
        if (pages.empty() || y + height > side) {
            pages.emplace_back();
            x = y = 0;
        }
        Page& page = pages.back();
        page.slots.push_back({index, x, y});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    return pages;
}

void CopyWithGutter(const Bitmap& from, Bitmap& to, const Slot& slot) {
    // Without pixels there is no edge to repeat, and the clamp's upper bound would fall below its
    // lower one.
    if (from.pixels.empty())
        return;
    // At a width of 10, columns 0 to 4 of the 20 read pixel 0, and columns 13 to 19 read pixel 9.
    for (int y = 0; y < Padded(from.height); ++y)
        for (int x = 0; x < Padded(from.width); ++x)
            to.at(slot.x + x, slot.y + y) =
                from.at(std::clamp(x - Gutter, 0, from.width - 1), std::clamp(y - Gutter, 0, from.height - 1));
}

// Slots count down from the top, the fractions up from the bottom: a picture 10 high in a slot at
// y 0 of a page 40 high gets y = (40 - 0 - 4 - 10) / 40 = 0.65.
std::string UvOf(const Bitmap& bitmap, const Slot& slot, const Page& page) {
    const float width = page.width, height = page.height;
    return fmt::format("{} {} {} {}", (slot.x + Gutter) / width, (height - slot.y - Gutter - bitmap.height) / height,
                       bitmap.width / width, bitmap.height / height);
}

} // namespace

std::vector<SheetPlace> WriteSheets(std::span<const Bitmap> bitmaps, int side, const std::filesystem::path& stem) {
    // Trying every filter on every row takes most of a bake's time, for a file that is only a little smaller.
    stbi_write_force_png_filter = 1;
    std::filesystem::create_directories(stem.parent_path());
    std::vector<SheetPlace> places(bitmaps.size());
    int number = 0;
    for (const Page& page : Pack(bitmaps, side)) {
        const std::filesystem::path file = stem.string() + (number > 0 ? fmt::format("-{}.png", number) : ".png");
        Bitmap sheet(page.width, page.height);
        for (const Slot& slot : page.slots) {
            CopyWithGutter(bitmaps[slot.bitmap], sheet, slot);
            places[slot.bitmap] = {file.filename(), UvOf(bitmaps[slot.bitmap], slot, page)};
        }
        Require(stbi_write_png(file.c_str(), sheet.width, sheet.height, sizeof(Bitmap::Pixel), sheet.pixels.data(), 0),
                "{}: cannot be written", file.string());
        ++number;
    }
    return places;
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream stream(file);
    // The flush brings out a write error that the stream's destructor would swallow.
    Require(stream << text && stream.flush(), "{}: cannot be written", file.string());
}
