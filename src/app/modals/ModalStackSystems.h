#pragma once

#include "model/System.h"

/// Makes the stack of one category, and pushes its new modals: the newest shows, and the others are suspended.
class AddModalSystem final : public GameReactiveSystem {
public:
    AddModalSystem(Contexts& contexts, ModalCategory category)
        : ReactiveSystem(contexts, GameMatcher::Modal), _category(category) {}

    void Initialize() override { _app.CreateEntity().AddModalStack(_category, {}); }

private:
    bool Filter(GameEntity entity) override;
    void Execute(const GameEntities& entities) override;

    ModalCategory _category;
};

/// Takes closed modals out of the stack of one category, and resumes what is then on top.
class RemoveModalSystem final : public GameReactiveSystem {
public:
    RemoveModalSystem(Contexts& contexts, ModalCategory category)
        : ReactiveSystem(contexts, GameMatcher::Modal.Removed()), _category(category) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const GameEntities& entities) override;

    ModalCategory _category;
};
