/*
 * `Prepare` hides the offer and notes whether this level has one; `ShowAnimation` later shows it
 * on that note alone, so it depends on `Prepare` having run.
 */
#include "progression/bonus/BonusCurrencyView.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(BonusCurrencyView);

void BonusCurrencyView::ShowAnimation() {
    constexpr float FadeSeconds = 0.2f;
    if (!_showBonusParent)
        return;
    _bonusCurrencyParent->SetActive(true);
    _entrance.Begin(this);
    _entrance.Pop(0, _bonusCurrencyParent->transform(), FadeSeconds);
}

void BonusCurrencyView::Bind(Fields& fields) {
    LevelEndBonus::Bind(fields);
    BIND(_label, _bonusCurrencyParent);
}

void BonusCurrencyView::Prepare(Contexts& contexts) {
    _showBonusParent = DecideOffer(contexts);
    // The coins' label is hidden on a failed level, where `DecideOffer` refuses the offer as well.
    _label->SetActive(!contexts.game.isLevelFailed());
    _bonusCurrencyParent->SetActive(false);
}
