/*
 * Adds to the common list handling what only the unlocked flag needs: the import of old ingredient
 * numbers, and a save outside the reactive pass. At start the import runs first, then the saved
 * list is applied, and wheels are settled once both have set their flags.
 */
#include "progression/skin/SkinListUserDataSystems.h"

#include "app/util/JsonHelper.h"
#include "game/skin/IngredientService.h"
#include "progression/unlock/PaidWheels.h"

void SkinUnlockedUserDataSystem::Initialize() {
    ImportIngredientNumbers();
    SkinListUserDataSystem::Initialize();
    Plyfold::PaidWheels::SettleUp(_game);
}

void SkinUnlockedUserDataSystem::SaveNow(GameContext& game) {
    const std::string key = SkinKeys::Current(SkinKeys::Unlocked);
    // Starting from the saved list keeps ids without an entity; starting from an empty one would
    // lose them.
    SkinIdList list = SkinIdList::Load(key);
    for (GameEntity skin : game.GetGroup(GameMatcher::SkinId))
        list.Set(skin.skinId().Value, skin.isSkinUnlocked());
    list.Save(key);
}

void SkinUnlockedUserDataSystem::ImportIngredientNumbers() {
    constexpr std::string_view OldKey = "UnlockedIngredients";
    constexpr int32_t NeverImported = 40;
    if (!Settings::HasKey(OldKey))
        return;
    for (const int32_t number : JsonHelper::FromJson<int32_t>(Settings::GetString(OldKey))) {
        const auto ingredient = Plyfold::IngredientService::GetIngredientWithId(number);
        // Numbers without an ingredient are skipped, as is 40.
        if (ingredient && number != NeverImported)
            _game.GetEntityWithSkinId(ingredient->Id).isSkinUnlocked(true);
    }
    // Without the key, the next start returns early above.
    Settings::DeleteKey(OldKey);
}
