#pragma once

#include "app/random/RandomService.h"

#include <algorithm>
#include <vector>

/// Picking and mixing with the game's random stream.
namespace ListExtensions {

template <class T>
T Random(const std::vector<T>& list) {
    return RandomService::Game().Element(list);
}

/// Moves the last element to the front.
template <class T>
void ShiftRight(std::vector<T>& list) {
    Require(!list.empty(), "Cannot shift an empty list.");
    std::rotate(list.begin(), list.end() - 1, list.end());
}

/// Mixes the elements above `splitIdx` among themselves, and the others among themselves.
template <class T>
void SplitShuffle(std::vector<T>& list, int32_t splitIdx) {
    for (int32_t i = static_cast<int32_t>(list.size()) - 1; i > 0; --i) {
        RandomService& random = RandomService::Game();
        // A list that ends before the split has fewer places to draw from.
        const int32_t below = std::min(splitIdx, static_cast<int32_t>(list.size()));
        std::swap(list.at(i), list.at(i > splitIdx ? random.Int(splitIdx + 1, i + 1) : random.Int(below)));
    }
}

} // namespace ListExtensions
