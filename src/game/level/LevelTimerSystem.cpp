/*
 * Adds each frame's time to the statistics of the level in play, directly in memory on ordinary
 * frames and through LevelService when a save is due.
 */
#include "game/level/LevelTimerSystem.h"

#include "app/modals/ModalService.h"
#include "app/time/TimeService.h"
#include "game/level/LevelService.h"
#include "platform/core/Numbers.h"

void LevelTimerSystem::Execute() {
    if (!IsInPlay(_contexts))
        return;
    // The phase flips at each multiple of SaveInterval: 2.9 seconds gives 0, 3.1 gives 1, so a
    // frame that goes from one to the other saves.
    const auto phaseOf = [](float seconds) { return TruncateToInt(seconds) / SaveInterval % 2; };
    float& duration = _game.currentLevelMetaData().Data->Duration;
    const float advanced = duration + TimeService::Instance().DeltaTime();
    if (phaseOf(advanced) == phaseOf(duration))
        duration = advanced;
    else
        LevelService::ChangeMetaData([advanced](LevelMetaData& data) { data.Duration = advanced; });
}

bool LevelTimerSystem::IsInPlay(Contexts& contexts) {
    GameContext& game = contexts.game;
    return game.hasCurrentLevelMetaData() && game.hasCurrentLevel() && !game.isLevelComplete() &&
           !game.isLevelFailed() && !contexts.gameState.isPause() && !ModalService::Instance().HasAnyModalUi();
}
