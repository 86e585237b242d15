/*
 * Shows an ingredient as unlocked, next or locked, by comparing its number with the highest
 * unlocked one. The base class calls `UpdateUnlocked` at the link, when the cell is enabled and
 * when this skin's own flag changes; the extra listener covers unlocks of other ingredients. The
 * picture, name and faces are left to `CustomSkinSelectionView`.
 */
#include "game/skin/IngredientService.h"
#include "platform/scene/ScriptFields.h"
#include "progression/skincells/CustomSkinSelectionView.h"
#include "progression/skincells/SkinSelectionBase.h"
#include "progression/unlock/AllIngredientRenderView.h"

/// An ingredient's cell. It is only to look at: all unlocked ingredients are in play, so none is selected.
class CustomSkinSelectionProgressUnlockView final : public SkinSelectionBase,
                                                    public IAnyRecentlyUnlockedIngredientListener {
    void Bind(Fields& fields) override {
        SkinSelectionBase::Bind(fields);
        BIND(CustomSkinSelectionView);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        // The base links the entity and already draws the cell through the virtual
        // `UpdateUnlocked`, so `LinkedEntity` is ready there.
        SkinSelectionBase::Link(contexts, entity);
        Listen<IAnyRecentlyUnlockedIngredientListener>(this);
    }

    /// Another's unlock may make this one the next.
    void OnAnyRecentlyUnlockedIngredient(GameEntity) override { UpdateUnlocked(); }

    void UpdateUnlocked() override {
        constexpr int32_t PerRow = Plyfold::AllIngredientRenderView::Columns;
        const SkinData& record = *LinkedEntity().skinData().Value;
        const auto* ingredient = dynamic_cast<const Plyfold::IngredientSkinData*>(&record);
        // The cast gives null for any other kind of skin, so this check has to stand before
        // `ingredient` is used.
        Require(ingredient != nullptr, "The skin {} is no ingredient.", record.Id);
        const int32_t id = ingredient->SkinId, lastUnlocked = Plyfold::IngredientService::GetMaxUnlockedIngredientId();
        // The remainder is the column and the quotient the row: with 5 columns, id 7 is at column
        // 2, row 1. The row length has to match the render, or cells show the wrong ingredient.
        CustomSkinSelectionView->Setup(Vector2(id % PerRow, id / PerRow), record.LocalizedName, id <= lastUnlocked);
        // When 6 is the highest unlocked, only 7 is next; 8 and above are plainly locked.
        CustomSkinSelectionView->MarkAsNext(id == lastUnlocked + 1);
    }

    // The member hides the type of the same name inside this class, hence the leading `::`.
    Handle<::CustomSkinSelectionView> CustomSkinSelectionView;
};

REGISTER_SCRIPT(CustomSkinSelectionProgressUnlockView);
