#pragma once

#include <cstdint>

namespace Plyfold {

/// The ingredient numbers that the rules know.
struct IngredientIds {
    static constexpr int32_t Bread = 0;
};

} // namespace Plyfold
