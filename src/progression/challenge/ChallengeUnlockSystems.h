// For challenges that are bought from their screen: Unavailable -> Available at a level -> Unlocked for coins. Our
// provider gives none a `ChallengeUnlockLevel` or `ChallengeCosts`, so these rest.
#pragma once

#include "model/System.h"

/// Opens the challenges whose level has been reached. A win counts at once, before Continue.
class ChallengeAvailableSystem final : public GameReactiveSystem {
public:
    explicit ChallengeAvailableSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) override { return _game.hasCompletedLevels(); }
    void Execute(const GameEntities&) override;

    GameGroup _challenges;
};

/// Sells an available challenge.
class ChallengeUnlockSystem final : public GameReactiveSystem {
public:
    explicit ChallengeUnlockSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::ChallengeUnlock) {}

private:
    bool Filter(GameEntity entity) override { return entity.hasChallengeState() && entity.isChallengeUnlock(); }
    void Execute(const GameEntities& challenges) override;

    /// False when the coins are too few.
    bool PayFor(GameEntity challenge);
};

/// Keeps `ChallengeAffordable` true to the state and the balance.
class ChallengeAffordableSystem final : public GameReactiveSystem {
public:
    explicit ChallengeAffordableSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) override { return _game.hasCurrency(); }
    void Execute(const GameEntities&) override;

    GameGroup _challenges;
};
