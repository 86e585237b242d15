#pragma once

#include "model/System.h"

/// Places the tilted camera so that each new board fits the safe area, and stands in the middle of the room that the
/// HUD leaves it.
class UpdatePerspectiveCameraToBoundsSystem final : public GameReactiveSystem {
public:
    explicit UpdatePerspectiveCameraToBoundsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelBounds) {}

    /// How high above the table the camera must be to see the present board.
    static float FittingDistance(Contexts& contexts);

private:
    void Execute(const GameEntities& entities) override;
};
