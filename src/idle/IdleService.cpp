/*
 * Small helpers that read the shared contexts at each call and keep no state of their own.
 */
#include "idle/IdleService.h"

#include "app/util/IntExtensions.h"
#include "model/Contexts.h"
#include "model/config/IIdleConfig.h"
#include "ui/text/Localization.h"

int32_t IdleService::GetRequiredExperienceForLevel(int32_t level) {
    // With three configured steps, level 7 reads the last one, at index 2.
    return IntExtensions::GetAtIndexClamped(Contexts::sharedInstance().config.idle().ExperienceBase(), level);
}

int32_t IdleService::GetCollectCooldownSeconds(int32_t areaIndex) {
    return Contexts::sharedInstance().config.idle().IdleCooldownInSeconds().at(areaIndex);
}

int32_t IdleService::GetNotificationId(int32_t area) {
    constexpr int32_t FirstAreaNotification = 8000;
    // Area 3 gives 8003, so each area has its own id.
    return FirstAreaNotification + area;
}

std::string IdleService::GetAreaName(int32_t area) {
    return Contexts::sharedInstance().app.localization().value->Item(fmt::format("IdleArea{}", area));
}

void IdleService::ClearSelectionAndFocus() {
    GameContext& game = Contexts::sharedInstance().game;
    // Each component is checked before its removal, so a call with nothing selected changes
    // nothing.
    if (game.hasIdleAreaSelected())
        game.RemoveIdleAreaSelected();
    if (game.hasIdleCameraTargetPosition())
        game.RemoveIdleCameraTargetPosition();
}
