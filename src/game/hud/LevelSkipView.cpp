/*
 * Ends the level as skipped once a rewarded video has been watched, then requests the next one.
 * The base class handles the click and the video.
 */
#include "app/tracking/TrackingService.h"
#include "game/hud/RewardedHelpButton.h"
#include "game/level/LevelService.h"
#include "model/level/LevelEndResult.h"
#include "platform/scene/ScriptFields.h"

/// Moves on to the next level. The skipped one is never won, so it pays nothing.
class LevelSkipView final : public RewardedHelpButton {
public:
    LevelSkipView() : RewardedHelpButton("level_skip", &SkipLevel) {}

private:
    static void SkipLevel(GameContext& game) {
        LevelService::ChangeMetaData([](LevelMetaData& data) { data.Skipped = true; });
        game.ReplaceLevelEndResult(LevelEndResult::Skip);
        // Reported before the next start, which raises CompletedLevels at once: a level skipped at
        // 7 would otherwise be reported with 8.
        TrackingService::Instance().TrackLevelSkip(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                   game.isLevelReused(), *game.currentLevelMetaData().Data);
        LevelService::StartNextLevel();
    }
};

REGISTER_SCRIPT(LevelSkipView);
