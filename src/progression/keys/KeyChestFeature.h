#pragma once

#include "model/Feature.h"

/// The most keys that a player holds. With so many, the next win opens the chests.
inline constexpr int32_t MaxKeys = 3;

/// Earns, keeps and counts the keys. It follows the feature that completes a level, to see a win in its own frame.
struct KeyChestFeature final : Feature {
    explicit KeyChestFeature(Contexts& contexts);
};
