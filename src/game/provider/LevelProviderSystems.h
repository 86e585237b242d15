#pragma once

#include "model/System.h"

/// Takes the level provider from the active game.
class SwitchLevelProviderSystem final : public AppReactiveSystem {
public:
    explicit SwitchLevelProviderSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::ActiveGame) {}

    void Initialize() override { UpdateLevelProvider(false); }

private:
    bool Filter(AppEntity) override { return true; }
    void Execute(const AppEntities&) override { UpdateLevelProvider(true); }
    void UpdateLevelProvider(bool initializeProvider);
};

/// Initializes the provider when the game comes up and on request, and has it clean up when the game goes.
class InitializeLevelProviderSystem final : public InputReactiveSystem {
public:
    explicit InitializeLevelProviderSystem(Contexts& contexts)
        : ReactiveSystem(contexts, InputMatcher::InitializeLevelProvider) {}

    void Initialize() override;
    void TearDown() override;

private:
    void Execute(const InputEntities&) override { Initialize(); }
};
