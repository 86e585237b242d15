/*
 * Adds the price, the income and a hint about missing coins to the common structure card. The base
 * class calls the overridden updates from its Link and its listeners, and each override runs the
 * base version first. A click ends in OnBuy, which either buys or shows the hint; the card itself
 * is redrawn only when the entity reports a change.
 */
#include "idle/cards/IdleBuildingUiView.h"

#include "idle/structures/IdlePurchases.h"
#include "model/config/IIdleConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IdleBuildingUiView);
REGISTER_SCRIPT(IdleBuildingSingleLevelUiView);

void IdleBuildingUiView::Bind(Fields& fields) {
    IdleStructureUiView::Bind(fields);
    BIND(_iconCenter, _currencyCosts, _currencyGain, _notEnoughCoins, _buyButtonGroup, _lock, _leftIcon, _centerIcon);
}

void IdleBuildingUiView::OnCreated() {
    IdleStructureUiView::OnCreated();
    // Read once, before a hint has moved the object. Read later, it could be a point halfway
    // through the movement.
    _initialPosition = RectTransform::Of(*_notEnoughCoins).anchoredPosition();
}

void IdleBuildingUiView::Link(Contexts& contexts, GameEntity entity) {
    IdleStructureUiView::Link(contexts, entity);
    Listen<IIdleCurrencyCostsListener, IIdleStructureAffordableListener, IIdleStructureAffordableRemovedListener>(this);
    // The base Link has already run the overridden updates, so just the price and the affordable
    // state are left. A price not yet set arrives through the listener.
    if (entity.hasIdleCurrencyCosts())
        OnIdleCurrencyCosts(entity, entity.idleCurrencyCosts().Value);
    UpdateAffordable();
}

void IdleBuildingUiView::UpdateNextConfig() {
    IdleStructureUiView::UpdateNextConfig();
    // The cast is not checked at run time, so the linked entity must carry a building's
    // configuration.
    const auto& next = static_cast<const IdleBuildingLevelConfig&>(*LinkedEntity().idleStructureNextConfig().Value);
    _currencyGain->Text(std::to_string(next.CurrencyGain));
}

void IdleBuildingUiView::UpdateLevel() {
    IdleStructureUiView::UpdateLevel();
    // Caps the picture number: with 5 materials a building at level 6 of 10 shows look 5, not 7.
    const auto looks = static_cast<int32_t>(contexts().config.idle().BuildingMaterials().size());
    // The buildings of an area share their looks, and neighbours stand on plots turned towards each other. So each
    // second card shows its picture the other way round, as the building stands, and two cards never look alike.
    const Vector3 facing(LinkedEntity().idleBuilding().BuildingIndex % 2 == 0 ? 1 : -1, 1, 1);
    for (const Handle<Image>& icon : {_icon, _iconCenter}) {
        ShowNextLook(*icon, looks);
        icon->transform().localScale(facing);
    }
}

void IdleBuildingUiView::UpdateAffordable() {
    constexpr float OutOfReachAlpha = 0.5f;
    const GameEntity building = LinkedEntity();
    const bool unlockable = building.isIdleStructureUnlockable(), maxed = building.isIdleStructureMaxed();
    _buyButton->gameObject().SetActive(unlockable && !maxed);
    // A building out of reach dims the button without switching it off, so a click still gets to
    // OnBuy and can explain what is missing.
    _buyButtonGroup->alpha(building.isIdleStructureAffordable() ? 1 : OutOfReachAlpha);
    _lock->SetActive(!unlockable);
    _leftIcon->SetActive(!maxed);
    _centerIcon->SetActive(maxed);
}

void IdleBuildingUiView::OnBuy() {
    if (IdlePurchases::CanPayFor(contexts().game, LinkedEntity()))
        IdlePurchases::BuyBuilding(contexts().game, LinkedEntity());
    else
        ShowNotEnoughCoins();
}

void IdleBuildingUiView::ShowNotEnoughCoins() {
    constexpr float Rise = 50, FadeSeconds = 0.2f, HoldSeconds = 2;
    RectTransform& hint = RectTransform::Of(*_notEnoughCoins);
    hint.anchoredPosition(_initialPosition - Vector2(0, Rise));
    // A click during an earlier hint starts it over. Left running, the old sequence would fade out
    // the new hint.
    _hintTween.Kill();
    // The fade and the move run together for 0.2 seconds, then come 2 seconds of rest and 0.2 of
    // fading, 2.4 in all.
    _hintTween = Tweens::Sequence(this)
                     .Append(Tweens::Fade(_notEnoughCoins, 1, FadeSeconds))
                     .Join(Tweens::AnchoredMove(hint, _initialPosition, FadeSeconds))
                     .Wait(HoldSeconds)
                     .Append(Tweens::Fade(_notEnoughCoins, 0, FadeSeconds));
}
