// The rules of the puzzle, as pure functions of stacks and cells. The systems apply them to entities and the level
// maker searches with them, so a level that it proves solvable is solvable in the game.
#pragma once

#include "model/fold/FoldDirection.h"
#include "platform/math/Vector.h"

#include <optional>
#include <span>
#include <vector>

namespace Plyfold::FoldRules {

/// Ingredient ids, bottom first.
using Stack = std::vector<int32_t>;

/// A stack on the board.
struct PlacedStack {
    Vector2Int cell;
    Stack ids;
};

/// A fold between two stacks of a board, named by their places in it.
struct Move {
    size_t origin = 0;
    size_t target = 0;
    FoldDirection direction = FoldDirection::Right;
};

/// `origin` lands upside down on top of `target`.
Stack Merge(const Stack& target, const Stack& origin);

int CountBreads(const Stack& stack);
bool TwoBreadsTouch(const Stack& stack);

/// Whether the strict rules allow a fold that makes `mergedStack` on a board with these counts before it.
bool ValidateMove(const Stack& mergedStack, int levelStackCount, int levelBreadCount);

/// The strict rules hold in the tutorial and with more than two breads. Otherwise the player is free to go wrong.
bool IsFoldAllowed(const Stack& mergedStack, int levelStackCount, int levelBreadCount, bool isTutorial);

/// Whether the board's last stack is a dish: bread at both ends, and no bread on bread.
bool IsFinishedDish(const Stack& stack);

/// Every fold that finds a target, by stack and then by direction.
std::vector<Move> Moves(std::span<const PlacedStack> board);

/// Whether the stacks can no longer all be gathered. A lone stack counts as such, having nothing to join.
bool HasMultipleGroups(std::span<const PlacedStack> board);

/// The fold that the tutorial's hand shows. It is greedy, and loses on some solvable boards.
std::optional<Move> ChooseHint(std::span<const PlacedStack> board);

} // namespace Plyfold::FoldRules
