/*
 * Sets up fold levels and plays them through the driver. UseLayout and SeedLevel prepare options
 * and a save, so they must come before the start that PlayLevel makes. After that, stack positions
 * come from the driver's "board" answer, while the helpers read the stacks themselves from the
 * game's contexts.
 */
#include "harness/BoardTest.h"

#include "driver/library/DriverCommand.h"
#include "game/fold/Board.h"
#include "model/config/IPlyfoldConfig.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "model/fold/IngredientIds.h"
#include "platform/core/Error.h"
#include "platform/input/Picking.h"

void BoardTest::UseLayout(std::string_view rows) {
    std::filesystem::create_directories(options.assets / "levels");
    Layout::FromRows(rows).WritePng(options.assets / "levels/Test.png");
    // Many, so that a test's level is not a repeated one.
    const std::vector<std::string> pictures(100, "Levels/Test");
    options.overrides.push_back("Plyfold Config:LevelTextures=" + DriverAnswer(pictures).dump());
}

void BoardTest::SeedLevel(int number) {
    // The save counts finished levels, so playing level 8 means seeding 7.
    SeedSave({{"Plyfold.HighestLevel", number - 1}, {"Plyfold.CompletedLevels", number - 1}});
}

void BoardTest::PlayLevel(int number) {
    SeedLevel(number);
    Boot();
    Tap("PlayButton");
    WaitForBoard();
}

void BoardTest::WaitForBoard() {
    // Asks what a touch at the stack's own point would hit. Anything lying over the stack is
    // picked in its place and keeps the board from being ready.
    const auto canBeTaken = [](const DriverAnswer& stack) {
        const SceneObject* picked = Picking::Pick(DriverPixels::ToScreen(stack["at"][0], stack["at"][1]));
        return picked && picked->path().starts_with("IngredientStackView");
    };
    const auto isReady = [&] {
        // An empty board must be turned away here, because std::all_of is true for an empty list.
        // A finished dish is never ready either, so waiting on one cannot succeed.
        if (Stacks().empty() || game().isPlyfoldComplete() || !game().GetGroup(GameMatcher::IngredientSpawn).empty())
            return false;
        const DriverAnswer stacks = Send("board")["stacks"];
        return std::all_of(stacks.begin(), stacks.end(), canBeTaken);
    };
    WaitUntil(isReady, "a board to play on");
}

void BoardTest::DragStack(Vector2Int cell, FoldDirection direction) {
    constexpr int DragPixels = 90;
    const Vector2Int way = FoldDirectionExtensions::GetVector2Int(direction) * DragPixels;
    // Positions are asked for again at each drag, since earlier folds change which stacks there
    // are.
    const DriverAnswer board = Send("board");
    for (const DriverAnswer& stack : board["stacks"]) {
        if (stack["cell"][0] == cell.x && stack["cell"][1] == cell.y) {
            const Vector2Int at(stack["at"][0].get<int>(), stack["at"][1].get<int>());
            // Board y grows upwards and driver y downwards, hence the minus: a fold down has way.y
            // = -90 and ends 90 pixels further down the screen.
            Send("drag {} {} {} {}", at.x, at.y, at.x + way.x, at.y - way.y);
            return;
        }
    }
    Fail("There is no stack at {}, {}: {}", cell.x, cell.y, board.dump());
}

void BoardTest::FinishDish() {
    WaitForBoard();
    Layout layout;
    for (const auto& [cell, ids] : Plyfold::Board(game()).Stacks()) {
        // The layout holds one kind per cell, so a stack of several pieces could not be described
        // to the solver.
        Require(ids.size() == 1, "The solver needs a fresh board.");
        layout.at(cell) = ids[0] == Plyfold::IngredientIds::Bread ? Layout::Cell::Bread : Layout::Cell::Ingredient;
    }
    // The comparison is strict: with TutorialLevels at 3, level value 2 is solved as a tutorial
    // level and 3 is not.
    const auto swipes = Solve(layout, game().currentLevel().Value < config().plyfold().TutorialLevels());
    Require(swipes.has_value(), "The board has no solution.");
    // The swipes must be made in the solver's order, as each one starts from the board that the
    // last one left.
    for (const Swipe& swipe : *swipes)
        DragStack(swipe.cell, swipe.direction);
    Require(game().isPlyfoldComplete(), "The solution did not finish the dish: {}", Send("board").dump());
}

void BoardTest::EatDish() {
    for (int bite = 0; bite < 3; ++bite)
        Tap("PlayerInputView");
    Require(game().isLevelComplete(), "Three bites did not complete the level.");
}

void BoardTest::WinLevel() {
    FinishDish();
    EatDish();
}

std::map<std::pair<int, int>, std::vector<int32_t>> BoardTest::Stacks() {
    std::map<std::pair<int, int>, std::vector<int32_t>> stacks;
    for (const auto& [cell, ids] : Plyfold::Board(game()).Stacks())
        stacks[{cell.x, cell.y}] = ids;
    return stacks;
}
