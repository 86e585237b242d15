/*
 * Keeps one saved count of wheels paid for but not yet given: Owe raises it, Give lowers it, and
 * SettleUp turns what is left into ingredients.
 */
#include "progression/unlock/PaidWheels.h"

#include "app/userdata/UserData.h"
#include "game/skin/IngredientService.h"
#include "platform/core/Numbers.h"
#include "progression/skin/SkinKeys.h"
#include "progression/skin/SkinListUserDataSystems.h"

#include <algorithm>

namespace Plyfold {

namespace {

std::string OwedKey() {
    return SkinKeys::Current(".Skin.PaidWheels");
}

int32_t Owed() {
    return UserData::LoadCount(OwedKey(), 0, 0);
}

} // namespace

void PaidWheels::Owe() {
    UserData::Save(OwedKey(), SaturatingAdd(Owed(), 1));
}

// Unlocking is the caller's part and must come first, since this only saves it. The count stops at
// 0.
void PaidWheels::Give(GameContext& game) {
    SkinUnlockedUserDataSystem::SaveNow(game);
    UserData::Save(OwedKey(), std::max(Owed() - 1, 0));
}

void PaidWheels::SettleUp(GameContext& game) {
    int32_t owed = Owed();
    if (owed == 0)
        return;
    // However much a save says is owed, no more can be given than is left.
    for (; owed > 0 && IngredientService::GetNextIngredientId() >= 0; --owed)
        IngredientService::UnlockIngredient();
    SkinUnlockedUserDataSystem::SaveNow(game);
    // Not the remainder: wheels owed beyond the last ingredient are dropped.
    UserData::Save(OwedKey(), 0);
}

} // namespace Plyfold
