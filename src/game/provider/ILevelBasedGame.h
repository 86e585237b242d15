#pragma once

#include <memory>

class ILevelProvider;

/// A game module that the level flow can run.
class ILevelBasedGame {
public:
    virtual ~ILevelBasedGame() = default;

    virtual std::shared_ptr<ILevelProvider> LevelProvider() = 0;
};
