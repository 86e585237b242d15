/*
 * Answers `board` with the state of the level being played: its type and number, the flags that
 * are set, and the stacks with their cells. The point given for each stack is in the driver's
 * pixels, so it can be passed straight to `press` or `drag`.
 */
#include "game/fold/Board.h"

#include "driver/library/DriverCommand.h"
#include "game/level/LevelService.h"
#include "model/Contexts.h"
#include "platform/render/Camera.h"

namespace {

DriverAnswer SetFlags(GameContext& game) {
    const std::pair<const char*, bool> flags[] = {{"PlyfoldComplete", game.isPlyfoldComplete()},
                                                  {"NoMoreMoves", game.isNoMoreMoves()},
                                                  {"WrongMove", game.isWrongMove()},
                                                  {"LevelComplete", game.isLevelComplete()},
                                                  {"LevelFailed", game.isLevelFailed()}};
    // Made an array explicitly, so that it reads [] rather than null when no flag is set.
    DriverAnswer names = DriverAnswer::array();
    for (const auto& [name, isSet] : flags)
        if (isSet)
            names.push_back(name);
    return names;
}

DriverAnswer StacksOnBoard(GameContext& game) {
    // The middle of the bottom piece, which is always within reach.
    constexpr float GrabDepth = -Plyfold::LayerThickness / 2;
    DriverAnswer stacks = DriverAnswer::array();
    for (const auto& [cell, ids] : Plyfold::Board(game).Stacks()) {
        // Cell coordinates serve directly as world units; the camera turns them into the game's
        // screen point, which FromScreen then flips to count from the top.
        const Vector2 at(game.camera().Value->WorldToScreenPoint(Vector3(cell.x, cell.y, GrabDepth)));
        stacks.push_back({{"cell", {cell.x, cell.y}}, {"ids", ids}, {"at", DriverPixels::FromScreen(at)}});
    }
    return stacks;
}

} // namespace

DRIVER_COMMAND(board, "") {
    GameContext& game = Contexts::sharedInstance().game;
    // Comes before the reads below, which need a level type and a current level.
    Require(game.hasLevelType() && game.hasCurrentLevel(), "No level has started.");
    call.answer["type"] = game.levelType().Value;
    // Counts from one: with 12 levels completed, this is 13. Widening first keeps the addition
    // from overflowing an int.
    call.answer["level"] = int64_t{LevelService::CompletedLevels()} + 1;
    call.answer["picture"] = LevelService::CurrentLevel();
    call.answer["flags"] = SetFlags(game);
    call.answer["stacks"] = StacksOnBoard(game);
}
