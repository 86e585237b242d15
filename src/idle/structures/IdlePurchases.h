// How the player asks for a structure's next level. A video's reward belongs to the game, so it is granted whatever has
// become of the button that asked.
#pragma once

#include "model/Contexts.h"

namespace IdlePurchases {

/// Whether the coins cover a building's next price.
bool CanPayFor(GameContext& game, GameEntity building);
/// Does nothing unless the player may have the level and can pay for it.
void BuyBuilding(GameContext& game, GameEntity building);

void WatchVideoForDecoration(GameEntity decoration);
void WatchVideoForIslandUpgrade(GameEntity upgrade);

} // namespace IdlePurchases
