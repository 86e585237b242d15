#include "levels/maker/Campaign.h"

#include "levels/solver/Solver.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <unordered_set>

namespace {

/// So many boards with so many cells and breads.
struct Quota {
    int count, cells, breads = 2;
};

// Small boards are few and soon outgrown, and only four full ones differ.
constexpr Quota NormalQuotas[] = {{4, 5},   {7, 6},   {11, 7},  {16, 8},  {20, 9},  {24, 10},
                                  {26, 11}, {26, 12}, {24, 13}, {21, 14}, {12, 15}, {4, 16}};
constexpr Quota ChallengeQuotas[] = {{2, 5, 3},  {4, 6, 3}, {5, 7, 3}, {5, 8, 3},  {4, 9, 3},
                                     {3, 10, 3}, {3, 8, 4}, {5, 9, 4}, {6, 10, 4}, {3, 11, 4}};

// Small enough to take in at a glance.
constexpr std::string_view TutorialRows[Campaign::TutorialLevels] = {"oo/BB", "o./o./BB", "o../BBo/o..", "ooo/BBo",
                                                                     "oo./BBo/..o"};

/// Every so many levels comes a breather: one that is easier by so many places.
constexpr size_t BreatherInterval = 7;
constexpr size_t BreatherDistance = 20;

template <class T>
T PickOne(const std::vector<T>& choices) {
    return choices[EngineRandom::Range(0, static_cast<int32_t>(choices.size()))];
}

/// Grows a connected layout cell by cell, then scatters the breads over it.
Layout RandomLayout(const Quota& quota) {
    Layout layout;
    std::vector<Vector2Int> cells{{EngineRandom::Range(0, Layout::Side), EngineRandom::Range(0, Layout::Side)}};
    layout.at(cells.front()) = Layout::Cell::Ingredient;
    while (std::ssize(cells) < quota.cells) {
        const FoldDirection direction = FoldDirectionExtensions::Directions[EngineRandom::Range(0, 4)];
        const Vector2Int cell =
            glm::clamp(PickOne(cells) + FoldDirectionExtensions::GetVector2Int(direction), 0, Layout::Side - 1);
        if (std::exchange(layout.at(cell), Layout::Cell::Ingredient) == Layout::Cell::Empty)
            cells.push_back(cell);
    }
    for (int breads = 0; breads < quota.breads;)
        breads += std::exchange(layout.at(PickOne(cells)), Layout::Cell::Bread) != Layout::Cell::Bread;
    return layout;
}

/// The layout, turned so that following the hand wins it.
Layout TutorialLayout(std::string_view rows) {
    for (const Layout& layout : Layout::FromRows(rows).Orientations())
        if (HintWins(layout, Campaign::StartingIngredients))
            return layout;
    Fail("The hand loses the tutorial level {}, however it is turned.", rows);
}

/// New solvable levels that fill the quotas, the easiest first.
std::vector<Level> MakeLevels(std::span<const Quota> quotas, std::unordered_set<uint32_t>& shapes) {
    constexpr int MaxAttempts = 100'000;
    std::vector<Level> levels;
    for (const Quota& quota : quotas) {
        for (int made = 0, attempts = 0; made < quota.count; ++attempts) {
            Require(attempts < MaxAttempts, "There are not {} solvable boards of {} cells.", quota.count, quota.cells);
            const Layout layout = RandomLayout(quota);
            if (shapes.insert(layout.Shape()).second && Solve(layout)) {
                levels.push_back({layout, RandomWinChance(layout)});
                ++made;
            }
        }
    }
    std::ranges::stable_sort(levels, std::greater(), &Level::winChance);
    return levels;
}

/// Holds an easier level back now and then, for the player to catch breath on.
void AddBreathers(std::vector<Level>& levels) {
    for (size_t place = 2 * BreatherInterval; place < levels.size(); place += BreatherInterval) {
        const size_t from = place - std::min(BreatherDistance, place / 2);
        std::rotate(&levels[from], &levels[from + 1], &levels[place] + 1);
    }
}

} // namespace

Campaign Campaign::Make(uint64_t seed) {
    EngineRandom::Seed(seed);
    Campaign campaign;
    std::unordered_set<uint32_t> shapes;
    for (const std::string_view rows : TutorialRows) {
        const Layout layout = TutorialLayout(rows);
        shapes.insert(layout.Shape());
        campaign.normal.push_back({layout, RandomWinChance(layout)});
    }

    std::vector<Level> later = MakeLevels(NormalQuotas, shapes);
    AddBreathers(later);
    campaign.normal.insert(campaign.normal.end(), later.begin(), later.end());
    campaign.challenges = MakeLevels(ChallengeQuotas, shapes);
    return campaign;
}
