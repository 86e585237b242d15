#pragma once

#include "game/fold/Board.h"
#include "model/System.h"

#include <vector>

struct Picture;

namespace Plyfold {

/// Lays the table from a level's picture, one pixel a cell, and clears it again.
class BoardBuilder : ContextsUser {
public:
    explicit BoardBuilder(Contexts& contexts);

    /// Reads the unlocked ingredients, oldest first.
    void SetIngredientIds();
    /// Makes the stacks, their bounds and the table. A `level` past the last picture counts round.
    void CreateStacks(int level, bool isChallenge);
    /// Takes away all stacks, with the folds and bites that were counted for them.
    void CleanUp();

private:
    void ShuffleIngredients();
    /// Column by column, from the bottom left.
    std::vector<FoldRules::PlacedStack> GetIngredients(const Picture& picture) const;

    Board _board;
    /// Those in the air too.
    GameGroup _allStacks;
    /// What the ingredient pixels show, in turn.
    std::vector<int32_t> _ingredientIds;
};

} // namespace Plyfold
