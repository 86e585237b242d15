#pragma once

#include "model/skin/IngredientSkinData.h"

namespace Plyfold {

/// The skin catalogue seen as the ingredients that it holds, by their numbers. Bread is number 0.
class IngredientService {
public:
    /// The lowest number that is still locked, or -1 when none is.
    static int32_t GetNextIngredientId();
    static int32_t GetMaxIngredientId();
    /// How many are unlocked beside the bread.
    static int32_t GetMaxUnlockedIngredientId();
    /// Null when no ingredient has that number.
    static std::shared_ptr<IngredientSkinData> GetIngredientWithId(int32_t id);

    /// How many the player has earned, beyond those owned from the start.
    static int32_t GetUnlockCount();
    /// What the next one costs in coins: a tenth more for each one earned.
    static int32_t GetUnlockPrice();
    /// Whether the player has come far enough to buy ingredients.
    static bool HasReachedFirstMilestone();

    /// Unlocks the next ingredient, of which there must be one, and marks it as new.
    static void UnlockIngredient();
};

} // namespace Plyfold
