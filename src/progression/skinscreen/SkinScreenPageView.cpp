/*
 * Fills a page with rows of skin cells and keeps its ingredient render current. RenderGrid passes
 * each skin it finds to AddCell, which links a cell and records what the page's skins ask for.
 * RefreshIngredients runs whenever the page is enabled.
 */
#include "progression/skinscreen/SkinScreenPageView.h"

#include "game/skin/IngredientService.h"
#include "game/skin/SkinService.h"
#include "model/config/ISkinConfig.h"
#include "platform/scene/ScriptFields.h"
#include "progression/skincells/SkinSelectionBase.h"
#include "progression/unlock/AllIngredientRenderView.h"

REGISTER_SCRIPT(SkinScreenPageView);

void SkinScreenPageView::RenderGrid(Contexts& contexts, const SkinPage& page, const Template& rowTemplate,
                                    int columns) {
    // So many rows fit above the bottom buttons only when they close up.
    constexpr int CrowdedRows = 5;
    constexpr float CrowdedSpacing = 10;

    const std::vector<std::string>& ids = page.Skins.SkinIds;
    Handle<HorizontalLayoutGroup> row;
    for (int index = 0; index < std::ssize(ids); ++index) {
        // With 3 columns, the indices 0, 3 and 6 open rows. An id without an entity still counts,
        // so its row is one cell shorter.
        if (index % columns == 0)
            row = rowTemplate.Instantiate<HorizontalLayoutGroup>(Viewport.get());
        if (const GameEntity skin = contexts.game.GetEntityWithSkinId(ids[index]))
            AddCell(contexts, skin, row->transform());
    }
    // Has to follow the loop, because HasButtons depends on the flags that AddCell gathers. A page
    // without ids has no row and keeps its spacing.
    if (row)
        VerticalLayoutGroup->spacing =
            std::ssize(ids) / columns == CrowdedRows && HasButtons() ? CrowdedSpacing : row->spacing;
}

void SkinScreenPageView::RefreshIngredients() {
    const int32_t maxUnlocked = Plyfold::IngredientService::GetMaxUnlockedIngredientId();
    // The exchange gives the old value, so the first call falls through to the full setup and
    // later ones only pass on the highest unlocked id.
    if (std::exchange(_isAlreadyInitialized, true))
        return AllRenderView->UpdateMaxUnlocked(maxUnlocked);
    auto ingredients =
        SkinService::As<Plyfold::IngredientSkinData>(SkinService::GetAllSkins(Plyfold::SkinType::Ingredients));
    std::ranges::sort(ingredients, {}, &Plyfold::IngredientSkinData::SkinId);
    AllRenderView->Setup(std::move(ingredients), maxUnlocked);
}

void SkinScreenPageView::Bind(Fields& fields) {
    BIND(Viewport, VerticalLayoutGroup, AllRenderView);
}

void SkinScreenPageView::AddCell(Contexts& contexts, GameEntity skin, Transform& row) {
    const SkinUnlockType type = skin.skinUnlockType().Value;
    const auto& cells = contexts.config.skin().SelectionTemplates();
    const auto cell = std::ranges::find(cells, type, &SkinScreenViewConfig::Type);
    // Every unlock type that occurs on a page needs a template in the config.
    Require(cell != cells.end(), "No selection template is configured for the skin {}.", skin.skinId().Value);
    cell->_base->Instantiate<SkinSelectionBase>(&row)->Link(contexts, skin);

    if (type == SkinUnlockType::RewardedRandom)
        _buttons |= SkinPageButtons::UnlockRandomRewarded;
    if (type == SkinUnlockType::Progress)
        _buttons |= SkinPageButtons::RewardedMoney | SkinPageButtons::UnlockRandomMoney;
    // Flags are only ever added, so one such skin is enough for the whole page.
    _sellsForCoins |= type == SkinUnlockType::Buy || type == SkinUnlockType::Progress;
}
