#include "harness/MonkeySolution.h"

#include "levels/solver/Solver.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "model/fold/IngredientIds.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

std::string SolutionDrags(const DriverAnswer& board, bool isTutorial) {
    // About half a cell: enough to fold, too little to reach past the neighbour.
    constexpr int DragPixels = 90;
    if (board["ok"] != true || board["stacks"].empty())
        return {};
    Layout layout;
    std::map<std::pair<int, int>, Vector2> grabs;
    for (const DriverAnswer& stack : board["stacks"]) {
        if (stack["ids"].size() != 1)
            return {};
        const Vector2Int cell(stack["cell"][0].get<int>(), stack["cell"][1].get<int>());
        // The solver knows only boards as small as the campaign's.
        if (!Layout::Contains(cell))
            return {};
        layout.at(cell) =
            stack["ids"][0] == Plyfold::IngredientIds::Bread ? Layout::Cell::Bread : Layout::Cell::Ingredient;
        grabs[{cell.x, cell.y}] = Vector2(stack["at"][0].get<float>(), stack["at"][1].get<float>());
    }
    const auto swipes = Solve(layout, isTutorial);
    if (!swipes)
        return {};
    std::string drags;
    for (const Swipe& swipe : *swipes) {
        const Vector2 from = grabs.at({swipe.cell.x, swipe.cell.y});
        const Vector2Int way = FoldDirectionExtensions::GetVector2Int(swipe.direction) * DragPixels;
        // The board's y goes up, the screen's down.
        drags += fmt::format("{}drag {} {} {} {}", drags.empty() ? "" : "\n", from.x, from.y, from.x + way.x,
                             from.y - way.y);
    }
    return drags;
}
