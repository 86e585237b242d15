#pragma once

#include "model/System.h"

/// Keeps the range over which the camera pans around the buildings of the unlocked islands.
class IdleIslandCameraLineSystem final : public GameReactiveSystem {
public:
    explicit IdleIslandCameraLineSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) override { return true; }
    void Execute(const GameEntities& entities) override;

    GameGroup _buildings;
};
