/*
 * Picks what the player gets after a win and sets it going. `LevelService` names the next kind of
 * level: a challenge or a stacking level is asked for through a new entity, after a delay and
 * behind an optional fade screen, while a normal level starts within the same call. The rating
 * offer stands apart from this, and its answer lets a caller choose what else to show before
 * moving on.
 */
#include "progression/levelend/LevelContinuation.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/HostedGame.h"
#include "app/modals/ModalService.h"
#include "app/util/IntExtensions.h"
#include "game/level/LevelService.h"
#include "model/config/ILevelConfig.h"
#include "platform/tween/Tweens.h"

namespace LevelContinuation {

void StartBehind(GameContext& game, const std::string& fadeScreen, float seconds,
                 std::function<void(GameEntity)> request) {
    if (!fadeScreen.empty())
        ViewGameContextExtension::CreateGameCanvasView(game, fadeScreen);
    // The wait belongs to the hosted game's scope, not to the popup that asked for it, because
    // that popup may close before the time is up. `game` is held by reference and must still exist
    // then.
    Tweens::After(HostedGame::scope(), seconds, [&game, request = std::move(request)] {
        request(game.CreateEntity());
        ModalService::Instance().CloseAllScreens();
    }).InRealTime();
}

bool OfferRating(Contexts& contexts, int32_t levelsEarly) {
    const ILevelConfig& config = contexts.config.level();
    const bool due = !contexts.app.isAppRated() &&
                     IntExtensions::IsInIntervalSequence(SaturatingAdd(LevelService::CompletedLevels(), levelsEarly),
                                                         config.RatePopupLevelStart(), config.RatePopupLevelInterval());
    if (due)
        ViewGameContextExtension::CreateGamePopup(contexts.game, "AppRatingPopup");
    return due;
}

Next WhatIsNext() {
    const std::string_view next = LevelService::NextAfterWin();
    return next == LevelType::Challenge ? Next::Challenge
           : next == LevelType::Stack   ? Next::Stacking
                                        : Next::NormalLevel;
}

void StartNext(Contexts& contexts, const Fade& fade) {
    switch (WhatIsNext()) {
    case Next::Challenge:
        // The level is read inside the callback, so it is the one that is current when the wait
        // ends. The stacking case does the same.
        return StartBehind(contexts.game, fade.challengeScreen, fade.seconds, [](GameEntity request) {
            request.AddStartChallenge(LevelService::ChallengeCurrentLevel());
        });
    case Next::Stacking:
        return StartBehind(contexts.game, fade.stackingScreen, fade.seconds, [](GameEntity request) {
            request.AddStartStackLevel(LevelService::StackingCurrentLevel());
        });
    case Next::NormalLevel:
        return LevelService::StartNextLevel();
    }
}

} // namespace LevelContinuation
