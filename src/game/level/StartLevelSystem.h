#pragma once

#include "game/level/RepeatCycle.h"
#include "model/System.h"

/// Asks for the level that is due when the game comes up, and carries out the last `StartLevel` request of each frame.
class StartLevelSystem final : public GameReactiveSystem {
public:
    explicit StartLevelSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::StartLevel) {}

    void Initialize() override;

private:
    bool Filter(GameEntity entity) override { return entity.hasStartLevel() && _game.hasLevelProvider(); }
    void Execute(const GameEntities& requests) override;

    RepeatCycle _repeatCycle;
};
