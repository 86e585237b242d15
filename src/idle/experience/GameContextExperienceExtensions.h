// Each call makes a grant of idle experience, which the idle rules add in their next pass.
#pragma once

#include "model/Contexts.h"

namespace GameContextExperienceExtensions {

inline GameEntity CollectExperience(GameContext& context, int32_t amount) {
    GameEntity grant = context.CreateEntity();
    grant.AddIdleGainExperience(amount);
    return grant;
}

/// With stars that fly from a point on the screen, in pixels.
inline GameEntity CollectExperienceAt(GameContext& context, Vector2 screenPosition, int32_t amount) {
    GameEntity grant = CollectExperience(context, amount);
    grant.AddCurrencySourceScreen(screenPosition);
    return grant;
}

/// With stars that fly from a point in the world.
inline GameEntity CollectExperienceAt(GameContext& context, Vector3 worldPosition, int32_t amount) {
    GameEntity grant = CollectExperience(context, amount);
    grant.AddCurrencySourceWorld(worldPosition);
    return grant;
}

} // namespace GameContextExperienceExtensions
