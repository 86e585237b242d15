#pragma once

#include "platform/core/Numbers.h"

#include <ranges>

namespace IntExtensions {

/// The remainder, raised by `m` when it is negative: from 0 to m - 1 for a positive `m`. It is 0 when `m` is 0.
constexpr int32_t Mod(int32_t x, int32_t m) {
    const int64_t remainder = m == 0 ? 0 : int64_t{x} % m;
    return static_cast<int32_t>(remainder < 0 ? remainder + m : remainder);
}

/// Whether `n` is `start`, or a whole number of intervals above it. The interval's sign does not matter.
constexpr bool IsInIntervalSequence(int32_t n, int32_t start, int32_t interval) {
    return n >= start && (interval == 0 ? n == start : int64_t{WrappingSubtract(n, start)} % interval == 0);
}

/// How many intervals `n` lies above `start`, with the interval's sign; -1 when it is not in the sequence.
constexpr int32_t GetIndexInIntervalSequence(int32_t n, int32_t start, int32_t interval) {
    if (!IsInIntervalSequence(n, start, interval))
        return -1;
    return interval == 0 ? 0 : static_cast<int32_t>(int64_t{WrappingSubtract(n, start)} / interval);
}

/// The element nearest to `index`; a default one when there is none.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetAtIndexClamped(const List& list, int32_t index) {
    if (std::ranges::empty(list))
        return {};
    return std::ranges::begin(list)[std::clamp<int64_t>(index, 0, std::ranges::ssize(list) - 1)];
}

} // namespace IntExtensions
