/*
 * Keeps a skin's tile in step with its entity and handles taps on it. Linking registers the
 * listeners and draws the state once; after that, each event redraws only the part it concerns. A
 * tap applies an unlocked skin or calls the derived cell's `TryToUnlock`. The resulting changes
 * are made on the entity, and the tile follows through its listeners.
 */
#include "progression/skincells/SkinSelectionBase.h"

#include "model/skin/SkinData.h"
#include "platform/scene/ScriptFields.h"
#include "progression/skinreward/SkinChoice.h"

REGISTER_SCRIPT(SkinSelectionBase);

void SkinSelectionBase::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<ISkinUnlockedListener, ISkinUnlockedRemovedListener, ISkinSeenListener, ISkinSeenRemovedListener,
           IAnySkinSelectedListener>(this);
    // Cells without a `_view` draw their own picture, and `Icon` would have nothing to refer to.
    if (_view)
        Icon().sprite(entity.skinData().Value->Icon);
    // The listeners tell of later changes, so the present state is drawn here.
    RefreshView();
}

void SkinSelectionBase::Bind(Fields& fields) {
    BIND(Button, _view);
}

void SkinSelectionBase::OnAnySkinSelected(GameEntity, const std::string& type, const std::string&) {
    // The event arrives for selections of every type, and another type's choice does not affect
    // this tile.
    if (type != LinkedEntity().skinType().Value)
        return;
    UpdateSelected();
    UpdateSeen();
}

void SkinSelectionBase::OnCreated() {
    if (Button)
        Button->AddClickListener(this, [this] { OnClicked(); });
}

void SkinSelectionBase::OnEnabled() {
    // The cell may be enabled before it is linked, or after its entity has gone, so both are
    // checked before drawing.
    if (const GameEntity skin = LinkedEntity(); skin && skin.isEnabled())
        RefreshView();
}

void SkinSelectionBase::RefreshView() {
    UpdateUnlocked();
    UpdateSeen();
    UpdateSelected();
}

void SkinSelectionBase::OnClicked() {
    if (IsUnlocked())
        ApplySkin(LinkedEntity());
    else
        TryToUnlock();
}

void SkinSelectionBase::ApplySkin(GameEntity skin) {
    // Choosing a skin also counts as seeing it, which ends the tile's animation and lowers the
    // count behind `UnseenThemes`.
    SelectSkin(skin);
    skin.isSkinSeen(true);
}

void SkinSelectionBase::UnlockAndApply(GameEntity skin) {
    // The unlock comes first so that the skin is already owned when it is selected.
    skin.isSkinUnlocked(true);
    ApplySkin(skin);
}

void SkinSelectionBase::UpdateSelected() {
    if (!_view)
        return;
    const GameEntity skin = LinkedEntity();
    const GameEntity selection = contexts().game.GetEntityWithSkinSelected(skin.skinType().Value);
    // A type may have no selection entity yet; the mark is then simply off.
    _view->Selected->SetActive(selection && selection.skinSelected().Id == skin.skinId().Value);
}

void SkinSelectionBase::UpdateSeen() {
    if (!_view)
        return;
    const GameEntity skin = LinkedEntity();
    // The skin in use does not ask for attention even if it was never marked as seen.
    const bool isTheThemeInUse = contexts().config.theme().Id() == skin.skinId().Value;
    UiAnimationExtensions::Toggle(_view->Animations, IsUnlocked() && !skin.isSkinSeen() && !isTheThemeInUse);
}
