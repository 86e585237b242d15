/*
 * Raises StackTutorialActive on a timer, for low blocks, until a stored setting says the lesson
 * was given.
 */
#include "game/stacking/StackingTutorialSystem.h"

#include "game/level/LevelService.h"
#include "game/stacking/StackingRules.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tweens.h"

void StackingTutorialSystem::Execute(const GameEntities&) {
    constexpr const char* SeenKey = "Plyfold_stack_tutorial";
    constexpr int32_t LastTaughtHeight = 2;

    // Also runs for LockStack, so a tap in time cancels the pending stop.
    _timer.Kill();
    if (!_game.isSpawnStackBlock())
        return;
    if (Settings::GetInt(SeenKey) != 0 || _game.stackHeight().Value > LastTaughtHeight) {
        _game.isStackTutorialActive(false);
        return;
    }
    // With a 2 s slide this is 0.45 + 1 = 1.45 s, halfway along.
    const float untilCentred = Plyfold::StackingRules::SlideDelay + _config.plyfold().StackingMoveDuration() / 2;
    _timer = Tweens::After(LevelService::LevelLifetime(), untilCentred, [&game = _game] {
                 game.isStackTutorialActive(true);
             }).InRealTime();
    Settings::SetInt(SeenKey, 1);
}
