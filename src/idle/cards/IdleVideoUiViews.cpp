/*
 * Runs the cards whose buy button plays a video, and the card that shows the finished bonus. The
 * base swaps the button for a lock according to two flags of the linked structure, and formats a
 * count together with its bar. The two cards built on it choose which label and bar take the
 * area's count and which purchase a tap starts. The hollow card does not share that base and turns
 * a number of levels into a percentage.
 */
#include "idle/cards/IdleVideoUiViews.h"

#include "idle/structures/IdleEconomy.h"
#include "idle/structures/IdlePurchases.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "ui/text/Localization.h"

REGISTER_SCRIPT(IdleDecorationUiView);
REGISTER_SCRIPT(IdleIslandUpgradeUiView);
REGISTER_SCRIPT(IdleHollowUiView);

void IdleVideoUiView::Bind(Fields& fields) {
    IdleStructureUiView::Bind(fields);
    BIND(_lock);
}

void IdleVideoUiView::Link(Contexts& contexts, GameEntity entity) {
    IdleStructureUiView::Link(contexts, entity);
    Listen<IIdleStructureUnlockableListener, IIdleStructureUnlockableRemovedListener>(this);
    // Draws the state that the structure already has when it is linked.
    UpdateAffordable();
}

void IdleVideoUiView::ShowProgress(UiLabel& label, Image& bar, int32_t progress, int32_t goal) {
    label.Text(fmt::format("{} / {}", progress, goal));
    ShowShare(bar, progress, goal);
}

void IdleVideoUiView::UpdateAffordable() {
    // Both flags are needed. The button and the lock take opposite values, so exactly one of them
    // is switched on.
    const bool offered = LinkedEntity().isIdleStructureUnlockable() && LinkedEntity().isIdleStructureUpgradable();
    _buyButton->gameObject().SetActive(offered);
    _lock->SetActive(!offered);
}

// The area's count goes into `_level` and `_levelProgress`. This card's `UpdateLevel` does not
// call the base version, unlike that of the island upgrade, whose area count has fields of its
// own.
void IdleDecorationUiView::SetDecorationProgress(int32_t progress, int32_t goal) {
    ShowProgress(*_level, *_levelProgress, progress, goal);
}

void IdleDecorationUiView::OnBuy() {
    IdlePurchases::WatchVideoForDecoration(LinkedEntity());
}

void IdleIslandUpgradeUiView::Bind(Fields& fields) {
    IdleVideoUiView::Bind(fields);
    BIND(_levelCostProgress, _levelCostProgressImage);
}

void IdleIslandUpgradeUiView::SetDecorationProgress(int32_t progress, int32_t goal) {
    ShowProgress(*_levelCostProgress, *_levelCostProgressImage, progress, goal);
}

void IdleIslandUpgradeUiView::UpdateLevel() {
    IdleVideoUiView::UpdateLevel();
    ShowNextLook(*_icon);
}

void IdleIslandUpgradeUiView::OnBuy() {
    IdlePurchases::WatchVideoForIslandUpgrade(LinkedEntity());
}

void IdleHollowUiView::Bind(Fields& fields) {
    BIND(Label);
}

void IdleHollowUiView::SetBonusAmount(int32_t bonus) {
    // A huge bonus stops at the integer limit instead of wrapping to a negative percentage.
    const int32_t percent = SaturatingMultiply(bonus, IdleEconomy::BonusPercentPerLevel);
    Label->Text(contexts().app.localization().value->IdleBonus(std::to_string(percent)));
}
