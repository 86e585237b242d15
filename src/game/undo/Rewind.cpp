/*
 * Turns undoing into request entities, which UndoFoldSystem carries out, and keeps the current run
 * in a global so that a new one can replace it.
 */
#include "game/undo/Rewind.h"

#include "game/level/LevelService.h"
#include "platform/core/Global.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float SecondsBetweenUndos = 0.15f;

struct RewindRun {
    Tween requests;
};

} // namespace

void Rewind::RequestUndo(GameContext& game) {
    game.CreateEntity().isUndoFold(true);
}

void Rewind::Start(GameContext& game) {
    const TweenSequence requests = Tweens::Sequence(LevelService::LevelLifetime());
    // The number of requests is fixed at the start: four folds give requests at 0, 0.15, 0.3 and
    // 0.45 seconds.
    for (size_t step = 0; step < game.undoStack().Value.size(); ++step)
        requests.CallAt(static_cast<float>(step) * SecondsBetweenUndos, [&game] { RequestUndo(game); });
    std::exchange(Global<RewindRun>().requests, requests).Kill();
}

bool Rewind::IsRunning(GameContext& game) {
    return Global<RewindRun>().requests.active() || !game.GetGroup(GameMatcher::UndoFold).empty();
}
