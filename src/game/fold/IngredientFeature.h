#pragma once

#include "model/Feature.h"

namespace Plyfold {

/// A swipe, its fold and the verdict on the new board, all within one pass.
class IngredientFeature final : public Feature {
public:
    explicit IngredientFeature(Contexts& contexts);
};

} // namespace Plyfold
