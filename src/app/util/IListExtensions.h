#pragma once

#include "app/random/RandomService.h"
#include "app/util/IntExtensions.h"

namespace IListExtensions {

using IntExtensions::GetAtIndexClamped;

/// The element at `index`, counting round: -1 is the last. A default one when there is none.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetAtIndexWrapped(const List& list, int32_t index) {
    return GetAtIndexClamped(list, IntExtensions::Mod(index, static_cast<int32_t>(std::ranges::size(list))));
}

/// Reorders `list`. The order of repeated levels depends on exactly these draws.
template <std::ranges::random_access_range List>
void Shuffle(List&& list, RandomService& randomService = RandomService::Game()) {
    const auto first = std::ranges::begin(list);
    for (auto count = static_cast<int32_t>(std::ranges::size(list)); count > 1; --count)
        std::iter_swap(first + randomService.Int(count), first + (count - 1));
}

} // namespace IListExtensions
