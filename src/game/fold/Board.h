#pragma once

#include "game/fold/FoldRules.h"
#include "model/Contexts.h"

#include <vector>

namespace Plyfold {

/// The height of one piece of food. A cell is one unit wide.
inline constexpr float LayerThickness = 0.2f;

/// The stacks that are in play. One that has been folded away is not among them, even while it is still in the air.
class Board {
public:
    explicit Board(GameContext& game);

    int count() const { return _stacks.count(); }
    /// The board as the rules see it.
    std::vector<FoldRules::PlacedStack> Stacks() const;
    /// None for an empty cell.
    GameEntity StackAt(Vector2Int cell) const;
    int CountBreads() const;

    /// Puts a stack on the board, and asks for its view.
    GameEntity CreateStack(int stackId, Vector2Int cell, FoldRules::Stack ids) const;

private:
    GameContext& _game;
    GameGroup _stacks;
};

} // namespace Plyfold
