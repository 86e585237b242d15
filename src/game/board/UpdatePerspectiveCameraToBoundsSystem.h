#pragma once

#include "model/System.h"

/// Places the tilted camera so that each new board stands in the middle of the room that the HUD leaves it.
class UpdatePerspectiveCameraToBoundsSystem final : public GameReactiveSystem {
public:
    explicit UpdatePerspectiveCameraToBoundsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelBounds) {}

    /// Where the camera must stand to frame the present board.
    static Vector3 FittingPosition(Contexts& contexts);
    /// How high above the table that is.
    static float FittingDistance(Contexts& contexts) { return -FittingPosition(contexts).z; }

private:
    void Execute(const GameEntities& entities) override;
};
