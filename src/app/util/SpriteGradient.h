/*
 * Writes a gradient into a material as numbered colour, alpha and time properties, followed by the
 * two key counts. Slots without a key get filler values, so what a longer gradient left in the
 * first eight is overwritten.
 */
#pragma once

#include "platform/math/Color.h"

#include <fmt/format.h>

#include <vector>

/// Colours and alphas at times from 0 to 1.
struct Gradient {
    template <class T>
    struct Key {
        T value;
        float time;
    };

    std::vector<Key<Color>> colorKeys;
    std::vector<Key<float>> alphaKeys;
};

namespace SpriteGradient {

/// Copies `gradient` into the numbered properties of anything with `SetColor`, `SetFloat` and `SetInt` by name.
template <class Properties>
void SetGradient(const Gradient& gradient, Properties& material) {
    constexpr size_t Slots = 8;
    // The time -1 lies outside the range of real keys, which marks the slot as unused.
    constexpr Gradient::Key<Color> UnusedColor{{1, 0, 1}, -1};
    constexpr Gradient::Key<float> UnusedAlpha{-1, -1};
    // Three keys fill slots 0 to 2 and leave filler in 3 to 7; ten keys write slots 0 to 9.
    for (size_t i = 0; i < std::max(Slots, gradient.colorKeys.size()); ++i) {
        const auto key = i < gradient.colorKeys.size() ? gradient.colorKeys[i] : UnusedColor;
        material.SetColor(fmt::format("_Color{}", i), key.value);
        material.SetFloat(fmt::format("_ColorTime{}", i), key.time);
    }
    for (size_t i = 0; i < std::max(Slots, gradient.alphaKeys.size()); ++i) {
        const auto key = i < gradient.alphaKeys.size() ? gradient.alphaKeys[i] : UnusedAlpha;
        material.SetFloat(fmt::format("_Alpha{}", i), key.value);
        material.SetFloat(fmt::format("_AlphaTime{}", i), key.time);
    }
    // The counts are of real keys, without the filler.
    material.SetInt("_Colors", static_cast<int32_t>(gradient.colorKeys.size()));
    material.SetInt("_Alphas", static_cast<int32_t>(gradient.alphaKeys.size()));
}

} // namespace SpriteGradient
