/*
 * Turns hexadecimal text into colours, and float colours into bytes.
 */
#include "platform/math/Color.h"

#include "platform/math/Scalar.h"

#include <array>
#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits means one a part; five fit neither length and are refused.
    const size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;

    std::array<float, 4> parts{0, 0, 0, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        parts[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

Color32 Color32::From(Color color) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
    const auto toByte = [](float part) { return static_cast<uint8_t>(Clamp01(part) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}
