/*
 * Creates the skin entities from the catalogue, which the systems that load saved flags then look
 * up by id.
 */
#include "progression/skin/SkinInitializeSystem.h"

#include "game/skin/SkinService.h"
#include "model/config/ISkinsConfig.h"

void SkinInitializeSystem::Initialize() {
    for (const std::shared_ptr<SkinData>& record : _config.skinsConfig().value->GetSkins()) {
        // A negative order leaves the record's own in place; any other is written into the shared
        // record too.
        if (const int32_t order = SkinService::GetSkinUnlockOrder(record->Id); order >= 0)
            record->UnlockOrder = order;
        GameEntity skin = _game.CreateEntity();
        // While this is set, `TrackSkinUnlockedSystem` does not report the skin's unlock.
        skin.isSkinInitializing(true);
        skin.AddSkinId(record->Id);
        skin.AddSkinType(record->Type());
        skin.AddSkinData(record);
        skin.AddSkinUnlockType(record->UnlockType);
        skin.AddSkinUnlockOrder(record->UnlockOrder);
        skin.isSkinUnlocked(record->UnlockedByDefault);
        // A skin owned from the start counts as seen, so it adds nothing to the unseen count.
        skin.isSkinSeen(record->UnlockedByDefault);
    }
}
