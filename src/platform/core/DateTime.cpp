/*
 * Turns seconds and text into ticks, clamping or rejecting what is out of range.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Numbers.h"

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto Longest = static_cast<double>(DateTime::MaxTicks);
    // Not-a-number is caught first, since clamping would let it through to llround.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TicksPerSecond, -Longest, Longest))};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{UnixEpochTicks}.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    const auto ticks = ParseNumber<int64_t>(text);
    return ticks && *ticks >= 0 && *ticks <= MaxTicks ? std::optional(DateTime{*ticks}) : std::nullopt;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // A span from FromSeconds cannot overflow the sum: at most about 6.3e18, against 9.2e18 for
    // int64_t.
    return {std::clamp<int64_t>(Ticks + span.Ticks, 0, MaxTicks)};
}
