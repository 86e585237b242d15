// The usual way to pay the player: each call makes a pickup, which the next pass adds to the balance. To spend, check
// the balance and replace `Currency`; the total spent follows by itself.
#pragma once

#include "model/Contexts.h"

namespace GameContextCurrencyExtensions {

inline GameEntity CollectCurrency(GameContext& context, int32_t amount) {
    GameEntity pickup = context.CreateEntity();
    pickup.isCollectableCurrency(true);
    pickup.isCurrencyCollected(true);
    pickup.AddCurrencyAmount(amount);
    return pickup;
}

/// With coins that fly from a point on the screen, in pixels.
inline GameEntity CollectCurrencyAt(GameContext& context, Vector2 screenPosition, int32_t amount) {
    GameEntity pickup = CollectCurrency(context, amount);
    pickup.AddCurrencySourceScreen(screenPosition);
    return pickup;
}

/// With coins that fly from a point in the world.
inline GameEntity CollectCurrencyAt(GameContext& context, Vector3 worldPosition, int32_t amount) {
    GameEntity pickup = CollectCurrency(context, amount);
    pickup.AddCurrencySourceWorld(worldPosition);
    return pickup;
}

} // namespace GameContextCurrencyExtensions
