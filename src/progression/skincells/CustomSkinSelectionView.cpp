/*
 * Cuts one ingredient out of the shared render and switches the cell between its unlocked and
 * locked faces.
 */
#include "progression/skincells/CustomSkinSelectionView.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(CustomSkinSelectionView);

void CustomSkinSelectionView::Setup(Vector2 texturePosition, std::string_view name, bool isUnlocked) {
    constexpr float Side = 0.1f;
    // A tile is a tenth of the texture each way, so column 2, row 1 starts at 0.2, 0.1.
    IngredientImage->uvRect({texturePosition.x * Side, texturePosition.y * Side, Side, Side});
    // An empty key alone would leave the old text standing.
    IngredientName->Text("");
    IngredientName->LocalizeTextKey(isUnlocked ? name : "");
    // Exactly one of these two is active; `_nextFace` is set apart from them by `MarkAsNext`.
    _unlockedFace->SetActive(isUnlocked);
    _lockedFace->SetActive(!isUnlocked);
}

void CustomSkinSelectionView::Bind(Fields& fields) {
    BIND(IngredientImage, IngredientName, _unlockedFace, _lockedFace, _nextFace);
}
