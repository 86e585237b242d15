// Time as the game stores it: ticks of 100 nanoseconds since the start of 1 January of year 1. That is before any
// nanosecond clock can reach, hence types of our own.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;

    int64_t Ticks = 0;

    /// Saturates at the whole range of `DateTime`.
    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }

    /// The parts of the span as a clock shows them, each with the span's sign.
    int32_t Days() const { return static_cast<int32_t>(Ticks / TicksPerSecond / 86400); }
    int32_t Hours() const { return static_cast<int32_t>(Ticks / TicksPerSecond / 3600 % 24); }
    int32_t Minutes() const { return static_cast<int32_t>(Ticks / TicksPerSecond / 60 % 60); }
    int32_t Seconds() const { return static_cast<int32_t>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A point in time between the years 1 and 9999. Arithmetic stops at those ends.
struct DateTime {
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t Ticks = 0;

    static DateTime FromUnixSeconds(double seconds);
    /// Reads a decimal tick count; nothing when the text is not one, or is out of range.
    static std::optional<DateTime> ParseTicks(std::string_view text);

    std::string TicksText() const { return std::to_string(Ticks); }
    int64_t UnixSeconds() const { return (Ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return {Ticks - earlier.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};
