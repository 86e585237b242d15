#include "progression/skin/SkinSelectionUserDataSystems.h"

#include "game/skin/SkinService.h"
#include "platform/storage/Settings.h"
#include "progression/skin/SkinKeys.h"

void SelectedSkinUserDataSystem::Initialize() {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        const std::string id = Settings::GetString(SkinKeys::Current(SkinKeys::Selected + type));
        const GameEntity skin = _game.GetEntityWithSkinId(id);
        const bool usable = skin && skin.skinUnlockType().Value != SkinUnlockType::Disabled;
        _game.CreateEntity().AddSkinSelected(type, usable ? id : FirstUnlockedId(type));
    }
}

void SelectedSkinUserDataSystem::Execute(const GameEntities& selections) {
    for (const GameEntity& entity : selections)
        Settings::SetString(SkinKeys::Current(SkinKeys::Selected + entity.skinSelected().Type),
                            entity.skinSelected().Id);
}

std::string SelectedSkinUserDataSystem::FirstUnlockedId(const std::string& type) const {
    for (GameEntity skin : _game.GetGroup(GameMatcher::SkinId))
        if (skin.isSkinUnlocked() && skin.skinType().Value == type)
            return skin.skinId().Value;
    Fail("No skin of the type {} is unlocked by default.", type);
}

void PreviousSelectedSkinUserDataSystem::Initialize() {
    for (const std::string& type : SkinService::GetSkinTypes()) {
        const std::string id = Settings::GetString(SkinKeys::Current(SkinKeys::PreviousSelected + type));
        _game.CreateEntity().AddSkinPreviousSelected(
            type, _game.GetEntityWithSkinId(id) ? id : _game.GetEntityWithSkinSelected(type).skinSelected().Id);
    }
}

void PreviousSelectedSkinUserDataSystem::Execute(const GameEntities& selections) {
    for (const GameEntity& entity : selections)
        Settings::SetString(SkinKeys::Current(SkinKeys::PreviousSelected + entity.skinPreviousSelected().Type),
                            entity.skinPreviousSelected().Id);
}
