// Integer arithmetic that never overflows, and number text that ignores the locale.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// The nearest 32-bit value.
constexpr int32_t Saturate(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return Saturate(int64_t{a} + b);
}

constexpr int32_t SaturatingSubtract(int32_t a, int32_t b) {
    return Saturate(int64_t{a} - b);
}

constexpr int32_t SaturatingMultiply(int32_t a, int32_t b) {
    return Saturate(int64_t{a} * b);
}

/// The difference in two's complement, for the rules that wrap around.
constexpr int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}

/// Drops the fraction. Saturates, and gives 0 for not-a-number.
inline int32_t TruncateToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Rounds halves to the even neighbour.
inline int32_t RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int32_t FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int32_t CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

/// The number that all of `text` spells, blanks around it and a plus sign aside; nothing when it is out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}
