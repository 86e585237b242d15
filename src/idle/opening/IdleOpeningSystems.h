#pragma once

#include "idle/opening/IdleWorldLoader.h"

/// Opens the world on request, and sees that it does not outlast the game.
class IdleOpenWorldSystem final : public GameReactiveSystem {
public:
    IdleOpenWorldSystem(Contexts& contexts, std::shared_ptr<IdleWorldLoader> loader)
        : ReactiveSystem(contexts, GameMatcher::IdleOpenWorld), _loader(std::move(loader)) {}

    void TearDown() override { _loader->Abandon(); }

private:
    void Execute(const GameEntities&) override { _loader->Open(); }

    std::shared_ptr<IdleWorldLoader> _loader;
};

/// Closes the world on request.
class IdleCloseWorldSystem final : public GameReactiveSystem {
public:
    IdleCloseWorldSystem(Contexts& contexts, std::shared_ptr<IdleWorldLoader> loader)
        : ReactiveSystem(contexts, GameMatcher::IdleCloseWorld), _loader(std::move(loader)) {}

private:
    void Execute(const GameEntities&) override { _loader->Close(); }

    std::shared_ptr<IdleWorldLoader> _loader;
};

/// Asks for every island's view, locked or not, once the world is there.
class IdleIslandLoadSystem final : public GameReactiveSystem {
public:
    explicit IdleIslandLoadSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IdleWorld) {}

private:
    void Execute(const GameEntities&) override;
};

/// Forgets the islands' views, which have gone with the world's scene.
class IdleIslandUnloadSystem final : public GameReactiveSystem {
public:
    explicit IdleIslandUnloadSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IdleWorld.Removed()) {}

private:
    bool Filter(GameEntity) override { return !_game.isIdleWorld(); }
    void Execute(const GameEntities&) override;
};
