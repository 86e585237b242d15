/*
 * Derives a price and two markers for each skin type. The base class fetches the types once, then
 * updates all of them at start and on each trigger, whichever entity caused it. The price has to
 * exist before the purchase marker is worked out, since that compares the balance with it.
 */
#include "progression/skin/SkinMarkerSystems.h"

#include "app/util/IntExtensions.h"
#include "game/skin/SkinService.h"
#include "model/config/ISkinConfig.h"

void SkinTypesSystem::Initialize() {
    _types = SkinService::GetSkinTypes();
    Execute({});
}

void SkinTypesSystem::Execute(const GameEntities&) {
    for (const std::string& type : _types)
        Update(type);
}

void SkinCostSystem::Update(const std::string& type) {
    const ISkinConfig& config = _config.skin();
    // The first unlocked `Money` skin does not raise the price. With a base of 100, an increase of
    // 50 and three such skins unlocked, the step is 2 and the cost 200.
    const int32_t step = static_cast<int32_t>(SkinService::GetUnlockedSkins(type, SkinUnlockType::Money).size()) - 1;
    // A list of specific costs, when there is one, replaces the formula. The formula is worked out
    // in 64 bits and then brought into range by `Saturate`.
    const int32_t cost = config.SpecificThemeCost().empty()
                             ? Saturate(config.BaseThemeCost() + int64_t{config.ThemeCostIncrease()} * step)
                             : IntExtensions::GetAtIndexClamped(config.SpecificThemeCost(), step);
    const GameEntity holder = _game.GetEntityWithSkinCost(type);
    (holder ? holder : _game.CreateEntity()).ReplaceSkinCost(type, cost);
}

void UnseenSkinsSystem::Update(const std::string& type) {
    int unseen = 0;
    // Each skin adds its unlocked flag less its seen flag, so three unlocked and two of them seen
    // leave 1.
    for (GameEntity skin : _game.GetGroup(GameMatcher::SkinType))
        if (skin.skinType().Value == type)
            unseen += int{skin.isSkinUnlocked()} - int{skin.isSkinSeen()};
    if (GameEntity marker = _game.GetEntityWithUnseenThemes(type))
        marker.isDestroyed(marker.isDestroyed() || unseen <= 0);
    else if (unseen > 0)
        _game.CreateEntity().AddUnseenThemes(type);
}

void SkinCanPurchaseSystem::Update(const std::string& type) {
    // The test for locked skins comes first, so the price is not read when nothing is left to buy.
    const bool affordable = !SkinService::GetLockedSkins(type, SkinUnlockType::Money).empty() &&
                            _game.currency().Value >= _game.GetEntityWithSkinCost(type).skinCost().Value;
    if (GameEntity marker = _game.GetEntityWithCanPurchaseTheme(type))
        marker.isDestroyed(marker.isDestroyed() || !affordable);
    else if (affordable)
        _game.CreateEntity().AddCanPurchaseTheme(type);
}
