// The skins that unlock by themselves. What they unlock is never taken back.
#pragma once

#include "model/System.h"

/// Unlocks `Level` skins as a level starts.
class SkinLevelUnlockSystem final : public GameReactiveSystem {
public:
    explicit SkinLevelUnlockSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::CurrentLevel) {}

private:
    void Execute(const GameEntities&) override;
};

/// Fixes each `Time` skin's moment at the first start, and keeps it.
class SkinTimeUnlockUserDataSystem final : public GameReactiveSystem {
public:
    explicit SkinTimeUnlockUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::SkinId, GameMatcher::SkinUnlockTime)) {}

    void Initialize() override;

private:
    void Execute(const GameEntities& skins) override;
};

/// Unlocks `Time` skins when their moment has come.
class SkinTimeUnlockSystem final : public System {
public:
    explicit SkinTimeUnlockSystem(Contexts& contexts);

    void Execute() override;

private:
    GameGroup _waiting;
};
