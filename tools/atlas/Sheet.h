#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

/// Straight-alpha RGBA pixels, row by row from the top.
struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// Where a bitmap went: the file name of its page, and "x y width height" as fractions from that page's bottom left.
struct SheetPlace {
    std::string page, uv;
};

/// Packs bitmaps onto pages of at most `side` pixels square, and writes these as `<stem>.png`, `<stem>-1.png` and so
/// on. Each starts on a multiple of four and has its edge repeated around it, so it stays clean when it is halved
/// twice.
std::vector<SheetPlace> WriteSheets(std::span<const Bitmap> bitmaps, int side, const std::filesystem::path& stem);

/// Throws, naming the file, when it cannot be written.
void WriteText(const std::filesystem::path& file, std::string_view text);
