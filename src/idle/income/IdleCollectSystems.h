#pragma once

#include "model/System.h"

/// Pays the areas that are asked to. It is for the asker to see that they are ready.
class IdleAreaCollectSystem final : public GameReactiveSystem {
public:
    explicit IdleAreaCollectSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IdleAreaCollect) {}

private:
    bool Filter(GameEntity entity) override { return entity.doIdleAreaCollect() && entity.hasIdleAreaCurrencyGain(); }
    void Execute(const GameEntities& areas) override;
};

/// Sets the end of an area's wait whenever one begins.
class IdleCollectTimeSystem final : public GameReactiveSystem {
public:
    explicit IdleCollectTimeSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IdleLastCollected) {}

private:
    void Execute(const GameEntities& areas) override;
};

/// An area is ready while it has an income and the end of its wait has passed.
class IdleReadyToCollectSystem final : public System {
public:
    using System::System;
    void Execute() override;

private:
    GameGroup _areas = _game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleArea, GameMatcher::IdleCollectTime));
};
