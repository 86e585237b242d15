/*
 * Reads the stacks in play from an entity group and hands them to the fold rules as plain values.
 * Membership needs both a position and an id, so a stack drops out as soon as a fold strips these,
 * without being destroyed.
 */
#include "game/fold/Board.h"

namespace Plyfold {

Board::Board(GameContext& game)
    : _game(game),
      _stacks(game.GetGroup(GameMatcher::AllOf(GameMatcher::IngredientStack, GameMatcher::IngredientPosition,
                                               GameMatcher::IngredientStackId)
                                .NoneOf(GameMatcher::Destroyed))) {}

std::vector<FoldRules::PlacedStack> Board::Stacks() const {
    // A snapshot: the rules name stacks by their index in it, and later folds don't change it.
    std::vector<FoldRules::PlacedStack> stacks;
    for (GameEntity stack : _stacks)
        stacks.push_back({stack.ingredientPosition().Value, stack.ingredientStack().Value});
    return stacks;
}

GameEntity Board::StackAt(Vector2Int cell) const {
    for (GameEntity stack : _stacks)
        if (stack.ingredientPosition().Value == cell)
            return stack;
    return nullptr;
}

int Board::CountBreads() const {
    int breads = 0;
    for (GameEntity stack : _stacks)
        breads += FoldRules::CountBreads(stack.ingredientStack().Value);
    return breads;
}

GameEntity Board::CreateStack(int stackId, Vector2Int cell, FoldRules::Stack ids) const {
    const GameEntity stack = _game.CreateEntity();
    stack.AddIngredientPosition(cell);
    stack.AddIngredientStack(std::move(ids));
    // Swipes find their stack by this id, so the caller must keep it unique.
    stack.AddIngredientStackId(stackId);
    stack.AddAsset("IngredientStackView");
    return stack;
}

} // namespace Plyfold
