#include "game/stacking/StackingView.h"

#include "game/level/LevelService.h"
#include "platform/tween/Tweens.h"

namespace Plyfold {

void StackingView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IAnyCleanupStackListener>(this);
    _level = LevelService::LevelLifetime();
}

void StackingView::OnAnyCleanupStack(GameEntity) {
    // When one stacking level follows another, the new views hear the old ones' call too.
    if (!_level.alive())
        Close();
}

void StackingView::SpawnBlockAfter(float seconds) {
    Tweens::After(_level, seconds, [&game = contexts().game] { game.isSpawnStackBlock(true); }).InRealTime();
}

} // namespace Plyfold
