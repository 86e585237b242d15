/*
 * Builds the board for normal levels and challenges, and decides what opens after a win. The
 * picture's index goes to the board builder, which CleanUp clears once the base has ended the
 * level. A won stacking level schedules its popup by itself, while the other wins count down the
 * badges of new ingredients and wait out the win animation before one popup is picked.
 */
#include "game/module/CustomLevelProvider.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "model/config/ILevelConfig.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/Numbers.h"
#include "platform/tween/Tweens.h"

namespace Plyfold {
namespace {
constexpr float StackingPopupDelay = 0.7f;
} // namespace

CustomLevelProvider::CustomLevelProvider(Contexts& contexts)
    : AbstractChallengeLevelProvider(contexts), _board(contexts),
      _newIngredients(_game.GetGroup(
          GameMatcher::AllOf(GameMatcher::SkinId, GameMatcher::Counter).NoneOf(GameMatcher::Destroyed))) {}

void CustomLevelProvider::Initialize() {
    _game.ReplaceLevelCount(static_cast<int32_t>(_config.plyfold().LevelTextures().size()));
    _game.ReplaceChallengeCount(static_cast<int32_t>(_config.plyfold().LevelTexturesMiddleBread().size()));
    _board.SetIngredientIds();
}

void CustomLevelProvider::CreateLevel(int32_t level) {
    _game.isPlyfoldComplete(false);
    _board.CreateStacks(level, /*isChallenge=*/false);
}

void CustomLevelProvider::CreateChallenge(int32_t level) {
    _game.isPlyfoldComplete(false);
    _board.CreateStacks(level, /*isChallenge=*/true);
}

void CustomLevelProvider::CreateStackLevel(int32_t /*level*/) {
    _game.isPlyfoldComplete(false);
}

void CustomLevelProvider::CleanUp() {
    AbstractChallengeLevelProvider::CleanUp();
    _board.CleanUp();
}

void CustomLevelProvider::OnLevelComplete(int32_t /*level*/) {
    // This call bypasses ScheduleLevelEnd, so DropPendingCalls does not cancel it; the end of the
    // level's lifetime does.
    if (LevelService::IsPlaying(LevelType::Stack))
        Tweens::After(LevelService::LevelLifetime(), StackingPopupDelay, [this] {
            ViewGameContextExtension::CreateGamePopup(_game, StackingCompletePopup, /*pooled=*/true);
        }).InRealTime();
    else
        OpenDefaultCompletePopup(_config.level().DoubleCtaOnLevelEnd() ? "Plyfold LevelCompletePopup"
                                                                       : "Plyfold LevelComplete1CtaPopup");
}

void CustomLevelProvider::OpenDefaultCompletePopup(const std::string& popup) {
    CountDownNewBadges();
    // Whether an ingredient is earned is settled now, from the level just won, and carried through
    // the delay; the chest is looked up only when the popup opens.
    ScheduleLevelEnd(_config.level().WinAnimationDuration(), [this, popup, earnsIngredient = EarnsIngredient()] {
        _app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
        if (LevelService::IsPlaying(LevelType::Challenge))
            ViewGameContextExtension::CreateGamePopup(_game, GamePopup("ChallengeCompletePopup"), /*pooled=*/true);
        else if (_game.isChestUnlockable())
            ViewGameContextExtension::CreateGamePopup(_game, "ChestUnlockPopup", /*pooled=*/false);
        else if (earnsIngredient)
            ViewGameContextExtension::CreateGamePopup(_game, "IngredientUnlockPopup", /*pooled=*/false);
        else
            ViewGameContextExtension::CreateGamePopup(_game, popup, /*pooled=*/true);
    });
}

void CustomLevelProvider::CountDownNewBadges() {
    for (GameEntity skin : _newIngredients) {
        // A counter of 3 goes to 2, then 1, and the third win removes it together with the badge
        // flag. Stacking wins do not count, as they do not come through here.
        if (skin.counter().Value > 1) {
            skin.ReplaceCounter(skin.counter().Value - 1);
        } else {
            skin.RemoveCounter();
            skin.isRecentlyUnlockedIngredient(false);
        }
    }
}

bool CustomLevelProvider::EarnsIngredient() const {
    // CompletedLevels counts from 0 and the configured levels from 1, so a win at count 4 looks
    // for 5. When the next ingredient's id is negative, even a listed level earns nothing.
    const int32_t wonLevel = SaturatingAdd(LevelService::CompletedLevels(), 1);
    return std::ranges::count(_config.plyfold().IngredientUnlockLevels(), wonLevel) > 0 &&
           IngredientService::GetNextIngredientId() >= 0;
}

} // namespace Plyfold
