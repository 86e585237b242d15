// The road of a challenge. Its *ordinal* counts the challenges that have ended, won or lost, and grows without end;
// its *index* names a picture and an entity. The two are equal until the pictures run out.
#pragma once

#include "game/level/RepeatCycle.h"
#include "model/System.h"

/// Makes one entity for each challenge.
class InitializeChallengeSystem final : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Carries out the last `StartChallenge` request of each frame.
class StartChallengeSystem final : public GameReactiveSystem {
public:
    explicit StartChallengeSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::StartChallenge) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const GameEntities& requests) override;

    int32_t ConvertLevelIndex(int32_t ordinal);

    RepeatCycle _repeatCycle;
};

/// Reports and records a lost challenge, and moves the ordinal on.
class ChallengeFailSystem final : public GameReactiveSystem {
public:
    explicit ChallengeFailSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelFailed) {}

private:
    bool Filter(GameEntity entity) override { return entity.isLevelFailed(); }
    void Execute(const GameEntities&) override;
};

/// The same for a won one. Its popup pays the reward.
class ChallengeCompleteSystem final : public GameReactiveSystem {
public:
    explicit ChallengeCompleteSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    bool Filter(GameEntity entity) override { return entity.isLevelComplete(); }
    void Execute(const GameEntities&) override;
};

/// Hides the usual HUD during a challenge, and with it undo, restart and skip.
class GameUiChallengeBlockerSystem final : public GameReactiveSystem {
public:
    explicit GameUiChallengeBlockerSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelType) {}

    void TearDown() override;

private:
    void Execute(const GameEntities&) override;
};
