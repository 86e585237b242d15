/*
 * Sends selections and unlocks to tracking, along with the number of completed levels. A selection
 * is reported by comparing it with the previous one, which is then brought up to date, so the same
 * choice is not reported twice in a row.
 */
#include "progression/skin/SkinTrackingSystems.h"

#include "app/tracking/TrackingService.h"
#include "game/level/LevelService.h"

void TrackSkinSelectedSystem::Execute(const GameEntities& requests) {
    // Several requests in one pass are all used up and lead to a single comparison.
    for (GameEntity request : requests)
        request.isDestroyed(true);
    ReportChanges();
}

void TrackSkinSelectedSystem::ReportChanges() {
    for (GameEntity selection : _game.GetGroup(GameMatcher::SkinSelected)) {
        const auto [type, id] = selection.skinSelected();
        GameEntity previous = _game.GetEntityWithSkinPreviousSelected(type);
        // With nothing to compare against, the selection is only noted, not reported.
        if (!previous) {
            _game.CreateEntity().AddSkinPreviousSelected(type, id);
        } else if (previous.skinPreviousSelected().Id != id) {
            // Replacing the component also triggers `PreviousSelectedSkinUserDataSystem`, which
            // saves the id for the next start.
            previous.ReplaceSkinPreviousSelected(type, id);
            TrackingService::Instance().TrackSkinSelected(type, id, LevelService::CompletedLevels());
        }
    }
}

bool TrackSkinUnlockedSystem::Filter(GameEntity skin) {
    // The trigger names only the unlocked flag, so the id and type that `Execute` reads are
    // checked here.
    return skin.isSkinUnlocked() && !skin.isSkinInitializing() && skin.hasSkinId() && skin.hasSkinType();
}

void TrackSkinUnlockedSystem::Execute(const GameEntities& skins) {
    for (const GameEntity& skin : skins)
        TrackingService::Instance().TrackSkinUnlocked(skin.skinType().Value, skin.skinId().Value,
                                                      LevelService::CompletedLevels());
}
