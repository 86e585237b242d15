#pragma once

#include "model/Contexts.h"

#include <optional>

/// What the challenges' systems and views share.
namespace Challenges {

/// The entity of the challenge being played; none during any other level.
GameEntity Current(GameContext& game);

/// A challenge that was completed once stays so.
void MarkFailed(GameEntity challenge);

/// What a win pays now: half, once the full reward has been claimed.
int32_t Payout(GameEntity challenge);

/// Called as a win is stored: its reward is owed from now until `PayOwedReward` pays it.
void OweReward(GameEntity challenge);

/// Pays the reward the last win still owes, if any, and marks it claimed: as its popup shows the coins land at
/// `from`, or when the game is torn down before that, which stores the win.
void PayOwedReward(GameContext& game, std::optional<Vector2> from = std::nullopt);

/// As "mm:ss". The hours are dropped.
std::string ClockText(double seconds);

/// Opens the list of all challenges.
void OpenScreen(GameContext& game);

} // namespace Challenges
