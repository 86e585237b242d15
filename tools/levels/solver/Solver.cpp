/*
 * Plays levels through on copies of the board, with the rules of `FoldRules`. `Solve` searches
 * depth first for one winning line, `RandomWinChance` averages over all the lines, and `HintWins`
 * follows a single line of hints. All three advance through `Play`, which takes one stack off the
 * board, so they end without a limit on depth. The first two remember boards by `KeyOf`, so that
 * folds which lead to the same place are worked out once.
 */
#include "levels/solver/Solver.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace {

namespace Rules = Plyfold::FoldRules;
using Board = std::vector<Rules::PlacedStack>;

int BreadsOn(const Board& board) {
    return std::accumulate(board.begin(), board.end(), 0,
                           [](int sum, const auto& stack) { return sum + Rules::CountBreads(stack.ids); });
}

/// The board after `move`, or nothing when the rules refuse it.
std::optional<Board> Play(Board board, const Rules::Move& move, bool isTutorial) {
    // The rules judge the merged stack against the board as it was before the fold, so the size
    // and the breads are counted before anything changes.
    Rules::Stack merged = Rules::Merge(board[move.target].ids, board[move.origin].ids);
    if (!Rules::IsFoldAllowed(merged, static_cast<int>(board.size()), BreadsOn(board), isTutorial))
        return std::nullopt;
    // The target must be written first: erasing the origin moves the stacks behind it down by one,
    // and `move.target` may be among them.
    board[move.target].ids = std::move(merged);
    board.erase(board.begin() + static_cast<ptrdiff_t>(move.origin));
    return board;
}

bool IsWon(const Board& board) {
    return board.size() == 1 && Rules::IsFinishedDish(board.front().ids);
}

/// Whether the board is plainly lost. A dish needs two breads with a face that nothing covers.
bool IsLost(const Board& board) {
    int bareFaces = 0;
    for (const auto& [cell, ids] : board) {
        if (Rules::TwoBreadsTouch(ids))
            return true;
        // Folding keeps only the underside of each of the two stacks in view.
        bareFaces += Rules::CountBreads({ids.front()});
    }
    return bareFaces < 2 || Rules::HasMultipleGroups(board);
}

/// Equal for boards that play alike: several of one ingredient in a row are as good as one.
std::string KeyOf(const Board& board) {
    std::string key;
    for (const auto& [cell, ids] : board) {
        // The cells become 'A' to 'P', which mark where one stack ends and the next begins.
        key += static_cast<char>('A' + cell.x * Layout::Side + cell.y);
        std::ranges::unique_copy(ids, std::back_inserter(key));
    }
    return key;
}

bool Search(const Board& board, bool isTutorial, std::unordered_set<std::string>& seen, std::vector<Swipe>& swipes) {
    // A win must be tested before a loss, because a single stack has at most one bare face and
    // `IsLost` would refuse even a finished dish.
    if (IsWon(board))
        return true;
    // The search stops at the first win, so a board seen before is one that has already failed.
    if (IsLost(board) || !seen.insert(KeyOf(board)).second)
        return false;
    for (const Rules::Move& move : Rules::Moves(board)) {
        // On a win the swipes stay in place, in the order of play; a fold that fails takes its own
        // off again.
        swipes.push_back({board[move.origin].cell, move.direction});
        if (const auto next = Play(board, move, isTutorial); next && Search(*next, isTutorial, seen, swipes))
            return true;
        swipes.pop_back();
    }
    return false;
}

double WinChance(const Board& board, std::unordered_map<std::string, double>& known) {
    if (IsWon(board))
        return 1;
    const std::string key = KeyOf(board);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    if (IsLost(board))
        return known[key] = 0;

    double sum = 0;
    int allowed = 0;
    for (const Rules::Move& move : Rules::Moves(board)) {
        if (const auto next = Play(board, move, false)) {
            sum += WinChance(*next, known);
            ++allowed;
        }
    }
    // Allowed folds with chances of 1, 0 and 0.5 give 0.5. A board with no allowed fold counts as
    // lost, which also avoids dividing by zero.
    return known[key] = allowed > 0 ? sum / allowed : 0;
}

} // namespace

std::optional<std::vector<Swipe>> Solve(const Layout& layout, bool isTutorial) {
    std::unordered_set<std::string> seen;
    std::vector<Swipe> swipes;
    return Search(layout.Stacks(), isTutorial, seen, swipes) ? std::optional(swipes) : std::nullopt;
}

double RandomWinChance(const Layout& layout) {
    std::unordered_map<std::string, double> known;
    return WinChance(layout.Stacks(), known);
}

bool HintWins(const Layout& layout, int ingredientCount) {
    std::optional<Board> board = layout.Stacks(ingredientCount);
    while (board && !IsWon(*board)) {
        const auto hint = Rules::ChooseHint(*board);
        // A missing hint and a refused fold both empty the board, so the loop ends either with a
        // win or with nothing.
        board = hint ? Play(*board, *hint, true) : std::nullopt;
    }
    return board.has_value();
}
