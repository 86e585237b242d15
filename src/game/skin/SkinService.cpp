/*
 * The list queries each pass a predicate to SelectSkins, which filters the entities, sorts the
 * matches by unlock order and returns their data records. Those answers are not cached, so a
 * changed flag on an entity shows in the next call. The configured order is the exception: its
 * split form is kept for GetSkinUnlockOrder.
 */
#include "game/skin/SkinService.h"

#include "model/config/ISkinConfig.h"
#include "platform/core/Global.h"

#include <algorithm>
#include <ranges>

namespace {

struct ConfiguredSkinOrder {
    std::vector<std::string> ids;
};

GameGroup SkinEntities() {
    return Contexts::sharedInstance().game.GetGroup(GameMatcher::SkinId);
}

// The sort runs on the entities, because the unlock order is read from a component there; each
// match must carry both skinUnlockOrder and skinData. Empty handles are dropped before the filter
// sees them, so a filter may read components without a check.
template <class Entities>
SkinService::Skins SelectSkins(const Entities& candidates, const SkinService::Filter& filter) {
    GameEntities chosen;
    for (GameEntity skin : candidates)
        if (skin && filter(skin))
            chosen.push_back(skin);
    std::ranges::stable_sort(chosen, {}, [](const GameEntity& skin) { return skin.skinUnlockOrder().Value; });
    SkinService::Skins skins;
    for (const GameEntity& skin : chosen)
        skins.push_back(skin.skinData().Value);
    return skins;
}

// A locked skin that waits for another kind of unlock gives false too, so false does not mean
// unlocked.
bool IsLockedSkin(const GameEntity& skin, SkinUnlockType unlockType) {
    return !skin.isSkinUnlocked() && skin.skinUnlockType().Value == unlockType;
}

} // namespace

std::vector<std::string> SkinService::GetSkinTypes() {
    std::vector<std::string> types;
    for (GameEntity skin : Contexts::sharedInstance().game.GetGroup(GameMatcher::SkinType))
        if (std::ranges::find(types, skin.skinType().Value) == types.end())
            types.push_back(skin.skinType().Value);
    return types;
}

int32_t SkinService::GetSkinUnlockOrder(std::string_view skinId) {
    std::vector<std::string>& ids = Global<ConfiguredSkinOrder>().ids;
    // An empty setting yields no pieces, so the next call tries again. With "a,b,c" the id c gives
    // 2 and d gives -1; blanks beside a comma become part of the id.
    if (ids.empty())
        for (const auto piece : std::views::split(Contexts::sharedInstance().config.skin().SkinUnlockOrder(), ','))
            ids.emplace_back(piece.begin(), piece.end());
    const auto found = std::ranges::find(ids, skinId);
    return found == ids.end() ? -1 : static_cast<int32_t>(found - ids.begin());
}

SkinService::Skins SkinService::GetAllSkins(std::string_view skinType) {
    return SelectSkins(SkinEntities(), [=](GameEntity skin) { return skin.skinType().Value == skinType; });
}

SkinService::Skins SkinService::GetAllSkinsByType(SkinUnlockType unlockType) {
    return SelectSkins(SkinEntities(), [=](GameEntity skin) { return skin.skinUnlockType().Value == unlockType; });
}

SkinService::Skins SkinService::GetLockedSkins(std::string_view skinType, SkinUnlockType unlockType) {
    return GetLockedSkins(unlockType, [=](GameEntity skin) { return skin.skinType().Value == skinType; });
}

SkinService::Skins SkinService::GetLockedSkins(SkinUnlockType unlockType) {
    return SelectSkins(SkinEntities(), [=](GameEntity skin) { return IsLockedSkin(skin, unlockType); });
}

SkinService::Skins SkinService::GetLockedSkins(SkinUnlockType unlockType, const Filter& filter) {
    // The caller's filter runs only on skins that have passed the lock test. Capturing it by
    // reference is enough, as SelectSkins has finished with it before this returns.
    return SelectSkins(SkinEntities(), [&](GameEntity skin) { return IsLockedSkin(skin, unlockType) && filter(skin); });
}

SkinService::Skins SkinService::GetLockedSkins(std::span<const std::string> skinIds, SkinUnlockType unlockType) {
    GameEntities named;
    // An id given twice yields its skin twice, as duplicates are not removed.
    for (const std::string& id : skinIds)
        named.push_back(Contexts::sharedInstance().game.GetEntityWithSkinId(id));
    return SelectSkins(named, [=](GameEntity skin) { return IsLockedSkin(skin, unlockType); });
}

SkinService::Skins SkinService::GetUnlockedSkins(std::string_view skinType, SkinUnlockType unlockType) {
    return SelectSkins(SkinEntities(), [=](GameEntity skin) {
        return skin.isSkinUnlocked() && skin.skinType().Value == skinType && skin.skinUnlockType().Value == unlockType;
    });
}

SkinService::Skins SkinService::GetUnlockedSkins(std::string_view skinType, SkinUnlockType unlockType, bool isDefault) {
    Skins skins = GetUnlockedSkins(skinType, unlockType);
    std::erase_if(skins, [=](const auto& skin) { return skin->UnlockedByDefault == isDefault; });
    return skins;
}
