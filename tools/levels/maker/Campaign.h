// Makes the game's levels from a seed: all solvable, no two alike, each list on a rising curve.
#pragma once

#include "levels/solver/Layout.h"

struct Level {
    Layout layout;
    /// The measure of difficulty: see `RandomWinChance`.
    double winChance = 0;
};

struct Campaign {
    static constexpr int TutorialLevels = 5;
    /// The ingredients that a new player has, which decide what the tutorial's hand shows.
    static constexpr int StartingIngredients = 3;

    std::vector<Level> normal;
    std::vector<Level> challenges;

    static Campaign Make(uint64_t seed);
};
