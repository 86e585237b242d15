// The bases of the app's systems. docs/model.md has an example of each.
#pragma once

#include "model/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

/// The hub and its six contexts, at hand for a system or a service.
class ContextsUser {
protected:
    explicit ContextsUser(Contexts& contexts)
        : _contexts(contexts), _app(contexts.app), _audio(contexts.audio), _config(contexts.config),
          _game(contexts.game), _gameState(contexts.gameState), _input(contexts.input) {}

    Contexts& _contexts;
    AppContext& _app;
    AudioContext& _audio;
    ConfigContext& _config;
    GameContext& _game;
    GameStateContext& _gameState;
    InputContext& _input;
};

/// A system that overrides any of `Initialize`, `Execute` and `TearDown`.
class System : public ecs::System, protected ContextsUser {
public:
    explicit System(Contexts& contexts) : ContextsUser(contexts) {}
};

/// A system that overrides `Execute(entities)`, and `Filter` when its triggers do not say all.
template <class E>
class ReactiveSystem : public ecs::ReactiveSystem<E>, protected ContextsUser {
protected:
    ReactiveSystem(Contexts& contexts, ecs::Trigger<E> trigger) : ReactiveSystem(contexts, {std::move(trigger)}) {}
    ReactiveSystem(Contexts& contexts, std::initializer_list<ecs::Trigger<E>> triggers)
        : ecs::ReactiveSystem<E>(contexts.Of<E>(), triggers), ContextsUser(contexts) {}
};

using AppReactiveSystem = ReactiveSystem<AppEntity>;
using AudioReactiveSystem = ReactiveSystem<AudioEntity>;
using ConfigReactiveSystem = ReactiveSystem<ConfigEntity>;
using GameReactiveSystem = ReactiveSystem<GameEntity>;
using GameStateReactiveSystem = ReactiveSystem<GameStateEntity>;
using InputReactiveSystem = ReactiveSystem<InputEntity>;
