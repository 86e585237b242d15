// The two ways in which income reaches the player. It does not pile up: an area pays the same however long it waited.
#pragma once

#include "model/Contexts.h"

namespace IdleIncome {

/// The areas that can pay now.
GameGroup ReadyAreas(GameContext& game);
/// What they would pay together.
int32_t ReadyTotal(GameContext& game);

/// Pays each area's income, ready or not, and begins its next wait. The coins fly from the area's source, if any.
void Collect(Contexts& contexts, const GameEntities& areas);
/// The reward for a video: pays a multiple of `ReadyTotal` from a point on the screen, and begins those areas' waits.
void CollectAll(Contexts& contexts, Vector2 screenPosition);

} // namespace IdleIncome
