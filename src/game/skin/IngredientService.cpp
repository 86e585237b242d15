/*
 * Reads the ingredients out of the skin catalogue, and prices and unlocks the next one. Unlocking
 * sets flags on the skin's entity, and the counts are taken from the entities at each call, so the
 * price and the next number move on by themselves.
 */
#include "game/skin/IngredientService.h"

#include "game/level/LevelService.h"
#include "game/skin/SkinService.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/Numbers.h"

namespace Plyfold {
namespace {

constexpr double PriceGrowth = 1.1;

int32_t CountOf(const SkinService::Skins& skins) {
    return static_cast<int32_t>(skins.size());
}

} // namespace

int32_t IngredientService::GetNextIngredientId() {
    // Not the count of the unlocked ones: older saves leave gaps among them.
    const auto locked = SkinService::As<IngredientSkinData>(
        SkinService::GetLockedSkins(SkinType::Ingredients, SkinUnlockType::Progress));
    // The list is in unlock order, which need not follow the numbers, so the minimum is searched
    // for: 7, 4, 9 gives 4.
    return locked.empty() ? -1 : std::ranges::min(locked, {}, &IngredientSkinData::SkinId)->SkinId;
}

int32_t IngredientService::GetMaxIngredientId() {
    return CountOf(SkinService::GetAllSkins(SkinType::Ingredients)) - 1;
}

int32_t IngredientService::GetMaxUnlockedIngredientId() {
    return CountOf(SkinService::GetUnlockedSkins(SkinType::Ingredients, SkinUnlockType::Progress)) - 1;
}

std::shared_ptr<IngredientSkinData> IngredientService::GetIngredientWithId(int32_t id) {
    // Every piece of a board asks this, so it walks the entities instead of building a sorted list.
    for (GameEntity skin : Contexts::sharedInstance().game.GetGroup(GameMatcher::SkinData))
        if (auto ingredient = std::dynamic_pointer_cast<IngredientSkinData>(skin.skinData().Value))
            if (ingredient->SkinId == id)
                return ingredient;
    return nullptr;
}

int32_t IngredientService::GetUnlockCount() {
    return CountOf(SkinService::GetUnlockedSkins(SkinType::Ingredients, SkinUnlockType::Progress, /*isDefault=*/true));
}

int32_t IngredientService::GetUnlockPrice() {
    // Fractions of a coin are dropped: with a base price of 100 and three earned, the product is
    // 133.1 and the price 133.
    return TruncateToInt(std::pow(PriceGrowth, GetUnlockCount()) *
                         Contexts::sharedInstance().config.plyfold().IngredientUnlockPrice());
}

bool IngredientService::HasReachedFirstMilestone() {
    const auto& milestones = Contexts::sharedInstance().config.plyfold().IngredientUnlockLevels();
    // Without configured milestones this is false; otherwise the larger of the two level figures
    // has to reach the first entry.
    return !milestones.empty() &&
           std::max(LevelService::CompletedLevels(), LevelService::HighestLevel()) >= milestones.front();
}

void IngredientService::UnlockIngredient() {
    const auto ingredient = GetIngredientWithId(GetNextIngredientId());
    // GetNextIngredientId returns -1 when nothing is locked, and the lookup turns that into null.
    Require(ingredient != nullptr, "No ingredient is left to unlock.");
    Contexts& contexts = Contexts::sharedInstance();
    // Entities are found by the skin's text key, Id, not by the ingredient's number, SkinId.
    GameEntity skin = contexts.game.GetEntityWithSkinId(ingredient->Id);
    skin.isSkinUnlocked(true);
    skin.isRecentlyUnlockedIngredient(true);
    skin.ReplaceCounter(contexts.config.plyfold().NewIngredientNotificationCounter());
}

} // namespace Plyfold
