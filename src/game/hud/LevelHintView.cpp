/*
 * Trades a rewarded video for a restart of the level with a hint. The base class runs the video
 * and calls ActivateHint when it was rewarded. Setting LevelHint makes IsOffered false, and the
 * two hint listeners refresh the button when that changes.
 */
#include "app/tracking/TrackingService.h"
#include "game/hud/RewardedHelpButton.h"
#include "game/level/LevelService.h"
#include "model/level/LevelEndResult.h"
#include "platform/scene/ScriptFields.h"

/// Starts the level again with `LevelHint` set, once a level.
class LevelHintView final : public RewardedHelpButton,
                            public IAnyLevelHintListener,
                            public IAnyLevelHintRemovedListener {
public:
    LevelHintView() : RewardedHelpButton("level_hint", &ActivateHint) {}

    void OnAnyLevelHint(GameEntity, int) override { UpdateEnabled(); }
    void OnAnyLevelHintRemoved(GameEntity) override { UpdateEnabled(); }

private:
    void OnStart() override {
        RewardedHelpButton::OnStart();
        _subscriptions.Listen<IAnyLevelHintListener, IAnyLevelHintRemovedListener>(this);
    }

    bool IsOffered() const override { return !Contexts::sharedInstance().game.hasLevelHint(); }

    static void ActivateHint(GameContext& game) {
        LevelService::ChangeMetaData([](LevelMetaData& data) { data.Hint = true; });
        game.ReplaceLevelEndResult(LevelEndResult::Hint);
        // The value is the completed count, which RemoveLevelHintSystem compares later: a hint
        // bought at 7 stays while the count is 7.
        game.ReplaceLevelHint(LevelService::CompletedLevels());
        TrackingService::Instance().TrackLevelHint(LevelService::CurrentLevel(), LevelService::CompletedLevels(),
                                                   game.isLevelReused());
        LevelService::StartCurrentLevel();
    }
};

REGISTER_SCRIPT(LevelHintView);
