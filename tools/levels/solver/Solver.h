// Searches a level with the game's own rules.
#pragma once

#include "levels/solver/Layout.h"

/// One drag of the player's.
struct Swipe {
    Vector2Int cell;
    FoldDirection direction;
};

/// Swipes that finish the dish, or nothing when there are none.
std::optional<std::vector<Swipe>> Solve(const Layout& layout, bool isTutorial = false);

/// The exact chance that a player who picks evenly among the allowed folds finishes the dish.
double RandomWinChance(const Layout& layout);

/// Whether following the tutorial's hand wins, with so many ingredients unlocked.
bool HintWins(const Layout& layout, int ingredientCount);
