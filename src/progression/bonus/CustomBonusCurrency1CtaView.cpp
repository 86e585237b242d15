/*
 * Runs the coin count, the offer and a late continue button on one timeline. `Prepare` sets the
 * starting state and decides on the offer, and `ShowAnimation` plays from there, so it must come
 * second. With an offer, both continue buttons are hidden in between.
 */
#include "progression/bonus/CustomBonusCurrency1CtaView.h"

#include "platform/core/Console.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/text/Localization.h"

REGISTER_SCRIPT(CustomBonusCurrency1CtaView);

void CustomBonusCurrency1CtaView::ShowAnimation() {
    constexpr float AmountAt = 1, OfferAt = 2.6f, DeclineAt = 4.5f;
    _entrance.Begin(this);
    PlanReveal(_entrance, AmountAt);
    if (!_showBonusParent)
        return;
    _bonusCurrencyParent->SetActive(true);
    _newContinueButton->gameObject().SetActive(true);
    _entrance.Rise(OfferAt, *_bonusButton);
    // Each button is enabled only `Entrance::Slow` after its rise begins: the offer starts at 2.6
    // seconds, the way to decline it at 4.5.
    _entrance.Enable(OfferAt + Entrance::Slow, _bonusButton);
    _entrance.Rise(DeclineAt, *_newContinueButton);
    _entrance.Enable(DeclineAt + Entrance::Slow, _newContinueButton);
}

void CustomBonusCurrency1CtaView::Bind(Fields& fields) {
    LevelEndBonus::Bind(fields);
    BIND(_currencyGroup, _bonusCurrencyParent, _oldContinueButton, _newContinueButton);
}

void CustomBonusCurrency1CtaView::OnCreated() {
    // Passes the click to the old button, so both ways on share its listeners.
    _newContinueButton->AddClickListener(this, [this] { _oldContinueButton->OnPointerClick({}); });
}

void CustomBonusCurrency1CtaView::Prepare(Contexts& contexts) {
    _showBonusParent = DecideOffer(contexts);
    // Replaces the multiplier text that `Setup` wrote just before calling `Prepare`.
    _multiplierLabel->Text(contexts.app.localization().value->CustomBonusCurrencyButton());
    _currencyGroup->SetActive(!contexts.game.isLevelFailed());
    _bonusCurrencyParent->SetActive(false);
    _newContinueButton->gameObject().SetActive(false);
    _oldContinueButton->gameObject().SetActive(!_showBonusParent);
}

void CustomBonusCurrency1CtaView::GetBonusRewardedCurrency() {
    Console::Log("Get Bonus Currency");
    LevelEndBonus::GetBonusRewardedCurrency();
}

Tween CustomBonusCurrency1CtaView::Beckon() {
    constexpr float Swollen = 1.1f, Seconds = 0.6f;
    // Back to full size first, so that a repeated call does not start from a half-swollen button.
    _bonusButton->transform().localScale(Vector3(1));
    return Tweens::Scale(_bonusButton->transform(), Swollen, Seconds).Eased(Ease::InOutSine).Yoyo();
}
