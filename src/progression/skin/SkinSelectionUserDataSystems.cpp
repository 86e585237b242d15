/*
 * Loads and saves two ids for each skin type: the one selected and the one last reported as
 * selected. At start each type gets an entity for both, with a fallback when the saved id cannot
 * be used. Afterwards, a change to either component writes its id under a key that ends in the
 * type. The two are compared by `TrackSkinSelectedSystem`.
 */
#include "progression/skin/SkinSelectionUserDataSystems.h"

#include "app/userdata/UserData.h"
#include "game/skin/SkinService.h"
#include "progression/skin/SkinKeys.h"

void SelectedSkinUserDataSystem::Initialize() {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        const std::string key = SkinKeys::Current(SkinKeys::Selected + type), id = Settings::GetString(key);
        const GameEntity skin = _game.GetEntityWithSkinId(id);
        // The entity is tested first, because an unknown id has no unlock type to read.
        if (skin && skin.skinUnlockType().Value != SkinUnlockType::Disabled) {
            _game.CreateEntity().AddSkinSelected(type, id);
            continue;
        }
        const std::string first = FirstUnlockedId(type);
        // An empty id means that nothing was saved, as at a first start, so no warning is due.
        if (!id.empty())
            UserData::WarnChanged(key, UserData::Quoted(id), UserData::Quoted(first));
        _game.CreateEntity().AddSkinSelected(type, first);
    }
}

void SelectedSkinUserDataSystem::Execute(const GameEntities& selections) {
    for (const GameEntity& entity : selections)
        Settings::SetString(SkinKeys::Current(SkinKeys::Selected + entity.skinSelected().Type),
                            entity.skinSelected().Id);
}

// The first match in the group's order wins. There is no value to return when a type has no
// unlocked skin, so that ends in `Fail`; the catalogue needs one skin unlocked by default in each
// type.
std::string SelectedSkinUserDataSystem::FirstUnlockedId(const std::string& type) const {
    for (GameEntity skin : _game.GetGroup(GameMatcher::SkinId))
        if (skin.isSkinUnlocked() && skin.skinType().Value == type)
            return skin.skinId().Value;
    Fail("No skin of the type {} is unlocked by default.", type);
}

void PreviousSelectedSkinUserDataSystem::Initialize() {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        const std::string key = SkinKeys::Current(SkinKeys::PreviousSelected + type), id = Settings::GetString(key);
        // Unlike the selection, a disabled skin is accepted here: the id only serves for
        // comparison and is not put to use.
        if (_game.GetEntityWithSkinId(id)) {
            _game.CreateEntity().AddSkinPreviousSelected(type, id);
            continue;
        }
        // This relies on the selection entity that `SelectedSkinUserDataSystem` has made for each
        // type. With nothing saved and "Tomato" selected, the previous id becomes "Tomato" too, so
        // the start reports no change.
        const std::string selected = _game.GetEntityWithSkinSelected(type).skinSelected().Id;
        if (!id.empty())
            UserData::WarnChanged(key, UserData::Quoted(id), UserData::Quoted(selected));
        _game.CreateEntity().AddSkinPreviousSelected(type, selected);
    }
}

void PreviousSelectedSkinUserDataSystem::Execute(const GameEntities& selections) {
    for (const GameEntity& entity : selections)
        Settings::SetString(SkinKeys::Current(SkinKeys::PreviousSelected + entity.skinPreviousSelected().Type),
                            entity.skinPreviousSelected().Id);
}
