#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

/// Pixels in memory: sRGB with straight alpha, row by row from the bottom left.
struct Picture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    Picture() = default;
    Picture(int width, int height, Color32 fill = {});

    /// The PNG file "Textures/<path>", "Icons/<path>" and so on: the first word, in small letters, is its asset folder.
    /// For `Resources::Load`.
    static std::shared_ptr<const Picture> Load(std::string_view name);
    /// The file that `Load` would read, or nothing.
    static std::optional<std::filesystem::path> Find(std::string_view name);

    enum class Alpha { Straight, Premultiplied };
    /// Throws, naming the file, when it is missing or is no PNG. Premultiplied colours break the promise above, for a
    /// reader that uploads them.
    static Picture ReadPng(const std::filesystem::path& file, Alpha alpha = Alpha::Straight);

    /// The width and height of a PNG file, from its header. Throws, naming the file, when it is missing or is no PNG.
    static Vector2Int SizeOfPng(const std::filesystem::path& file);

    /// Throws, naming the file, when it cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The colour at `uv`, blended from the four nearest pixels. The picture repeats outside 0..1.
    Color Sample(Vector2 uv) const;

    /// The next smaller level of a texture: half as wide and as high, rounded down but at least one pixel, each pixel
    /// the average of the four that it covers. The colours come out premultiplied; `alpha` says whether they are so
    /// already or are straight.
    Picture Halved(Alpha alpha) const;
};
