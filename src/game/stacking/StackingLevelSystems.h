// The start and the end of a stacking level.
#pragma once

#include "model/System.h"

/// Carries out the last request of the frame, as far as the level flow goes.
class StartStackSystem final : public GameReactiveSystem {
public:
    explicit StartStackSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::StartStackLevel) {}

private:
    void Execute(const GameEntities& requests) override;
};

/// Clears a standing tower away when any level starts.
class CleanupStackLevelSystem final : public GameReactiveSystem {
public:
    explicit CleanupStackLevelSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {GameMatcher::StartLevel, GameMatcher::CurrentLevel}) {}

private:
    void Execute(const GameEntities&) override;
};

/// Sets the scene: the camera, the tower, the slicer, the input and the level's ingredients.
class StartStackingLevelSystem final : public GameReactiveSystem {
public:
    explicit StartStackingLevelSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::StartStackLevel) {}

private:
    void Execute(const GameEntities&) override;
    void CreateViews();
    static std::vector<int32_t> StackableIngredients();
};

/// Reports an eaten tower, however high it was, and counts it.
class CompleteStackingLevelSystem final : public GameReactiveSystem {
public:
    explicit CompleteStackingLevelSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    void Execute(const GameEntities&) override;
};
