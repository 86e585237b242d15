#pragma once

#include "model/Contexts.h"

/// What the challenges' systems and views share.
namespace Challenges {

/// The entity of the challenge being played; none during any other level.
GameEntity Current(GameContext& game);

/// A challenge that was completed once stays so.
void MarkFailed(GameEntity challenge);

/// What a win pays now: half, once the full reward has been claimed.
int32_t Payout(GameEntity challenge);

/// As "mm:ss". The hours are dropped.
std::string ClockText(double seconds);

/// Opens the list of all challenges.
void OpenScreen(GameContext& game);

} // namespace Challenges
