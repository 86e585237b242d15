#pragma once

#include "model/fold/FoldDirection.h"

#include <cstdint>
#include <vector>

/// One valid fold, with all that is needed to take it back.
struct GameStep {
    int32_t TargetStackId = 0;
    int32_t OriginStackId = 0;
    FoldDirection Direction = FoldDirection::Right;
    /// The folded stack's layers as they were, bottom first.
    std::vector<int32_t> IngredientStack;
};
