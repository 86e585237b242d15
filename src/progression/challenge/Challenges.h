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

/// Called at a win: its reward is owed from now until `PayOwedReward` pays it. The mark is stored with the win, and
/// taken off in the pass that stores the coins, so that a kill at any moment neither loses them nor pays them twice.
void OweReward(GameContext& game, GameEntity challenge);

/// Pays the reward the last win still owes, if any, and marks it claimed: as its popup shows the coins land at
/// `from`, when the game is torn down before that, or at the next start after a crash.
void PayOwedReward(GameContext& game, std::optional<Vector2> from = std::nullopt);

/// As "mm:ss". The hours are dropped.
std::string ClockText(double seconds);

/// Opens the list of all challenges.
void OpenScreen(GameContext& game);

} // namespace Challenges
