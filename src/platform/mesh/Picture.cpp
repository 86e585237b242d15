/*
 * Turns PNG files into pixels and back through stb, and derives smaller levels and blended samples
 * from them. Rows lie bottom first in memory but top first in a file, so reading and writing each
 * turn the picture over. Halving averages premultiplied colours, so that the unseen colour of
 * transparent pixels does not bleed into their neighbours.
 */
#include "platform/mesh/Picture.h"

#include "platform/core/Error.h"
#include "platform/math/Scalar.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>

namespace {

// Doubles as the number of channels asked of stb, which holds while a channel takes one byte.
constexpr int PixelBytes = sizeof(Color32);

} // namespace

Picture::Picture(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Picture Picture::ReadPng(const std::filesystem::path& file, Alpha alpha) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(file.c_str(), &width, &height, nullptr, PixelBytes),
                                                          stbi_image_free);
    if (!bytes)
        Fail("{}: cannot be read as a picture ({})", file.string(), stbi_failure_reason());

    Picture picture(width, height);
    const size_t rowBytes = static_cast<size_t>(width) * PixelBytes;
    for (int y = 0; y < height; ++y) {
        // The file's row 0 is the top one: in a picture 4 high it goes to row 3.
        Color32* row = &picture.at(0, height - 1 - y);
        std::memcpy(row, bytes.get() + y * rowBytes, rowBytes);
        // In the same pass, while the row is at hand: a page of the atlas is 64 MB.
        if (alpha == Alpha::Premultiplied)
            for (Color32& pixel : std::span(row, width))
                pixel = pixel.Premultiplied();
    }
    return picture;
}

Picture Picture::Halved(Alpha alpha) const {
    Picture half(std::max(1, width / 2), std::max(1, height / 2));
    const auto colour = [&](int x, int y) {
        // The clamp matters for a side of one pixel, where 2 * x + 1 would lie outside. An odd
        // last column is left out: a width of 5 gives two columns, made from 0 to 3.
        const Color32 pixel = at(std::min(x, width - 1), std::min(y, height - 1));
        return alpha == Alpha::Straight ? pixel.Premultiplied() : pixel;
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            const std::array<Color32, 4> four{colour(2 * x, 2 * y), colour(2 * x + 1, 2 * y), colour(2 * x, 2 * y + 1),
                                              colour(2 * x + 1, 2 * y + 1)};
            const auto average = [&](uint8_t Color32::*part) {
                // The 2 rounds to the nearest: a sum of 7 gives 2, not 1. The sum is an int, so
                // four times 255 fits.
                return static_cast<uint8_t>((four[0].*part + four[1].*part + four[2].*part + four[3].*part + 2) / 4);
            };
            half.at(x, y) = {average(&Color32::r), average(&Color32::g), average(&Color32::b), average(&Color32::a)};
        }
    return half;
}

Vector2Int Picture::SizeOfPng(const std::filesystem::path& file) {
    Vector2Int size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr))
        Fail("{}: cannot be read as a picture ({})", file.string(), stbi_failure_reason());
    return size;
}

void Picture::WritePng(const std::filesystem::path& file) const {
    Require(!pixels.empty(), "{}: an empty picture cannot be written", file.string());
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    // Files count rows from the top, hence the negative stride.
    const Color32* topRow = &pixels[pixels.size() - width];
    const bool encoded = stbi_write_png_to_func(write, &stream, width, height, PixelBytes, topRow, -width * PixelBytes);
    // The encoder's answer does not cover the disk; trouble there shows in the stream.
    Require(encoded && stream.flush(), "{}: cannot be written", file.string());
}

Color Picture::Sample(Vector2 uv) const {
    // Pixel centres lie at halves, hence the 0.5. At u = 0 and a width of 4, place is -0.5 and its
    // floor -1; adding the width makes that 3 and keeps % off negative numbers, so columns 3 and 0
    // mix half and half.
    const Vector2 place = glm::fract(uv) * Vector2(width, height) - 0.5f;
    const Vector2 blend = glm::fract(place);
    const Vector2Int first = Vector2Int(glm::floor(place)) + Vector2Int(width, height);
    const auto pixel = [&](int dx, int dy) { return at((first.x + dx) % width, (first.y + dy) % height).ToColor(); };
    return Lerp(Lerp(pixel(0, 0), pixel(1, 0), blend.x), Lerp(pixel(0, 1), pixel(1, 1), blend.x), blend.y);
}
