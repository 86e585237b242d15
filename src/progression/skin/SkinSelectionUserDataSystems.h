#pragma once

#include "model/System.h"

/// Keeps each type's selected skin. One that is unknown or disabled gives way to the first that is unlocked.
class SelectedSkinUserDataSystem final : public GameReactiveSystem {
public:
    explicit SelectedSkinUserDataSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::SkinSelected) {}

    void Initialize() override;

private:
    void Execute(const GameEntities& selections) override;
    std::string FirstUnlockedId(const std::string& type) const;
};

/// Keeps each type's selection as it was last reported.
class PreviousSelectedSkinUserDataSystem final : public GameReactiveSystem {
public:
    explicit PreviousSelectedSkinUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::SkinPreviousSelected) {}

    void Initialize() override;

private:
    void Execute(const GameEntities& selections) override;
};
