/*
 * Decides what a fold makes, whether it is allowed and whether the board can still be gathered.
 * Moves lists the folds between neighbouring stacks, and both the group check and the hint are
 * built on that list. The functions keep no state, and the indices in a Move are only good for the
 * board that was passed in.
 */
#include "game/fold/FoldRules.h"

#include "model/fold/FoldDirectionExtensions.h"
#include "model/fold/IngredientIds.h"

#include <algorithm>

namespace Plyfold::FoldRules {

namespace {

constexpr int BreadsOfPlainDish = 2;

bool IsBread(int32_t id) {
    return id == IngredientIds::Bread;
}

// A lone bread counts as closed, since it is both ends at once.
bool IsClosed(const Stack& stack) {
    return !stack.empty() && IsBread(stack.front()) && IsBread(stack.back());
}

} // namespace

Stack Merge(const Stack& target, const Stack& origin) {
    Stack merged = target;
    // Reversed, because the origin is turned over as it lands: {a, b} with {c, d} folded onto it
    // becomes {a, b, d, c}.
    merged.insert(merged.end(), origin.rbegin(), origin.rend());
    return merged;
}

int CountBreads(const Stack& stack) {
    return static_cast<int>(std::ranges::count_if(stack, IsBread));
}

bool TwoBreadsTouch(const Stack& stack) {
    return std::ranges::adjacent_find(stack, [](int32_t a, int32_t b) { return IsBread(a) && IsBread(b); }) !=
           stack.end();
}

bool ValidateMove(const Stack& mergedStack, int levelStackCount, int levelBreadCount) {
    if (TwoBreadsTouch(mergedStack))
        return false;
    // With three or more breads, only the rule against touching breads applies.
    if (levelBreadCount > BreadsOfPlainDish)
        return true;

    const int breads = CountBreads(mergedStack);
    // The stack count is taken before the fold. At 2 this is the last fold and may close the dish;
    // at 3 a closed dish would leave one stack over.
    const bool closesEarly = breads == BreadsOfPlainDish && IsClosed(mergedStack) && levelStackCount > 2;
    // Refuses to put the only bread of a stack anywhere but at the bottom, such as bread folded
    // onto a bare ingredient. An empty stack has no breads, so front() is not reached for it.
    const bool liftsTheBase = breads == 1 && !IsBread(mergedStack.front());
    return !closesEarly && !liftsTheBase;
}

bool IsFoldAllowed(const Stack& mergedStack, int levelStackCount, int levelBreadCount, bool isTutorial) {
    const bool isStrict = isTutorial || levelBreadCount > BreadsOfPlainDish;
    return !isStrict || ValidateMove(mergedStack, levelStackCount, levelBreadCount);
}

bool IsFinishedDish(const Stack& stack) {
    return IsClosed(stack) && !TwoBreadsTouch(stack);
}

std::vector<Move> Moves(std::span<const PlacedStack> board) {
    std::vector<Move> moves;
    for (size_t origin = 0; origin < board.size(); ++origin) {
        for (const FoldDirection direction : FoldDirectionExtensions::Directions) {
            // A cell off the board needs no check, as no stack is found there. Two neighbours give
            // two moves, one each way.
            const Vector2Int cell = board[origin].cell + FoldDirectionExtensions::GetVector2Int(direction);
            if (const auto target = std::ranges::find(board, cell, &PlacedStack::cell); target != board.end())
                moves.push_back({origin, static_cast<size_t>(target - board.begin()), direction});
        }
    }
    return moves;
}

bool HasMultipleGroups(std::span<const PlacedStack> board) {
    if (board.size() < 2)
        return !board.empty();

    const std::vector<Move> moves = Moves(board);
    // Both the queue and the record of visited stacks, growing while it is walked, hence the loop
    // by index. Stacks at (0,0), (1,0) and (3,0) end with {0, 1} reached: 2 of 3, so they are
    // split.
    std::vector<size_t> reached{0};
    for (size_t next = 0; next < reached.size(); ++next)
        for (const Move& move : moves)
            if (move.origin == reached[next] && std::ranges::find(reached, move.target) == reached.end())
                reached.push_back(move.target);
    return reached.size() != board.size();
}

std::optional<Move> ChooseHint(std::span<const PlacedStack> board) {
    // Bread has the lowest id, so the stacks that hold one are moved last.
    const std::vector<Move> moves = Moves(board);
    // Each move is rated by the lowest id in the stack it lifts, and the highest rating wins.
    // Ratings of 2, 5 and 5 pick the first 5. Every stack must hold at least one id, or there is
    // no minimum to take.
    const auto hint =
        std::ranges::max_element(moves, {}, [&](const Move& move) { return std::ranges::min(board[move.origin].ids); });
    return hint == moves.end() ? std::nullopt : std::optional(*hint);
}

} // namespace Plyfold::FoldRules
