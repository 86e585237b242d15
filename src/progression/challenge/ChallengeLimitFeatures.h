// The rules of a challenge that has a `ChallengeType`, with its view and its best score. Our provider gives none a
// type, so these rest.
#pragma once

#include "model/Feature.h"

/// A clock that counts up from `ChallengeTime` while the level is really played. The fewest whole seconds are best.
class ChallengeTimeFeature final : public Feature {
public:
    explicit ChallengeTimeFeature(Contexts& contexts);
};

/// A budget of `ChallengeMoves`. It is for the game to lower `ChallengeRemainingMoves`; at 0 the level fails. The most
/// moves left are best.
class ChallengeMovesFeature final : public Feature {
public:
    explicit ChallengeMovesFeature(Contexts& contexts);
};
