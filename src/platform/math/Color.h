#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color White, Black, Red, Clear;

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Red{1, 0, 0}, Color::Clear{0, 0, 0, 0};

/// A colour as pictures and vertices store it, a byte a part.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    /// Its colour multiplied by its alpha, as blending takes it.
    Color32 Premultiplied() const {
        const auto scale = [&](uint8_t part) { return static_cast<uint8_t>((part * a + 127) / 255); };
        return {scale(r), scale(g), scale(b), a};
    }
    bool operator==(const Color32&) const = default;
};
