#pragma once

#include "harness/UiTest.h"
#include "levels/solver/Solver.h"

/// Plays the fold puzzle as a player does, with real drags and taps.
///
///     PlayLevel(8);
///     WinLevel();
///     WaitForModal("IngredientUnlockPopup");
class BoardTest : public UiTest {
protected:
    /// For the next start: makes every normal level this one (see `Layout::FromRows`).
    void UseLayout(std::string_view rows);
    /// For the next start: a save whose next level is the one shown as `number`.
    void SeedLevel(int number);
    /// Seeds the level, boots, leaves the main menu, and waits for the board.
    void PlayLevel(int number);

    /// Until the stacks have dropped in, and nothing covers them.
    void WaitForBoard();
    void DragStack(Vector2Int cell, FoldDirection direction);
    /// Solves a board on which nothing has been folded yet, a normal or a challenge one.
    void FinishDish();
    /// Takes the three bites of a dish or a tower, after which the level is complete.
    void EatDish();
    void WinLevel();

    /// The stacks in play, by cell.
    static std::map<std::pair<int, int>, std::vector<int32_t>> Stacks();
};
