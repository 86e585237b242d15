#pragma once

#include "model/System.h"

/// Gives each entity that has an `Asset` its view: a new copy of that template, or one from its pool. An entity whose
/// view fails to link is closed, and that view destroyed.
class AddViewFromResourcesSystem final : public GameReactiveSystem {
public:
    explicit AddViewFromResourcesSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::Asset) {}

private:
    bool Filter(GameEntity entity) override { return entity.hasAsset() && !entity.hasView(); }
    void Execute(const GameEntities& entities) override;

    void AddView(GameEntity entity);
    Handle<IView> TakeFromPool(const std::string& asset, Handle<Transform> parent);
};
