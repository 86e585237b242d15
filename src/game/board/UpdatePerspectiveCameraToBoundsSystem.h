#pragma once

#include "model/System.h"
#include "platform/math/Bounds.h"

/// How much of the table the camera keeps in view.
namespace BoardFraming {

/// Boards of up to three rows or columns are framed like three.
inline const Vector2 LeastHalfExtents{1.5f, 1.8f};

/// Half the width and height around a board, margins included.
Vector2 HalfExtents(const Bounds& board);

} // namespace BoardFraming

/// Places the tilted camera so that each new board fits the safe area.
class UpdatePerspectiveCameraToBoundsSystem final : public GameReactiveSystem {
public:
    explicit UpdatePerspectiveCameraToBoundsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelBounds) {}

private:
    void Execute(const GameEntities& entities) override;
    void UpdateCamera(Camera& camera, const Bounds& bounds) const;
};
