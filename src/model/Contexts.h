#pragma once

#include "model/generated/AppContext.h"
#include "model/generated/AudioContext.h"
#include "model/generated/ConfigContext.h"
#include "model/generated/GameContext.h"
#include "model/generated/GameStateContext.h"
#include "model/generated/InputContext.h"

#include <array>

/// The hub that owns all state of the app. docs/model.md shows how to use it.
class Contexts {
public:
    Contexts();
    ~Contexts();

    /// The process's hub, made on first use.
    static Contexts& sharedInstance();

    std::array<ecs::ContextBase*, 6> allContexts();

    /// Destroys every entity of every context.
    void Reset();

    AppContext app;
    AudioContext audio;
    ConfigContext config;
    GameContext game;
    GameStateContext gameState;
    InputContext input;

    /// The context of the entities `E`, for code that serves several.
    template <class E>
    auto& Of() {
        return ContextOf(static_cast<E*>(nullptr));
    }

private:
    AppContext& ContextOf(AppEntity*) { return app; }
    AudioContext& ContextOf(AudioEntity*) { return audio; }
    ConfigContext& ContextOf(ConfigEntity*) { return config; }
    GameContext& ContextOf(GameEntity*) { return game; }
    GameStateContext& ContextOf(GameStateEntity*) { return gameState; }
    InputContext& ContextOf(InputEntity*) { return input; }
};

/// The entities of a context that has the `Destroyed` flag.
template <class E>
concept IDestroyedEntity = requires(E entity) {
    entity.isDestroyed(true);
};

/// The entities of a context that has `GameTag`.
template <class E>
concept IGameTagEntity = requires(E entity) {
    entity.gameTag();
};
