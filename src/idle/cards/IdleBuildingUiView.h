#pragma once

#include "idle/cards/IdleStructureUiView.h"
#include "platform/canvas/CanvasGroup.h"

/// A building's card: the price and the income of its next level.
class IdleBuildingUiView : public IdleStructureUiView,
                           public IIdleCurrencyCostsListener,
                           public IIdleStructureAffordableListener,
                           public IIdleStructureAffordableRemovedListener {
public:
    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnIdleCurrencyCosts(GameEntity, int value) override { _currencyCosts->Text(std::to_string(value)); }
    void OnIdleStructureAffordable(GameEntity) override { UpdateAffordable(); }
    void OnIdleStructureAffordableRemoved(GameEntity) override { UpdateAffordable(); }

private:
    void OnCreated() override;
    void UpdateNextConfig() override;
    void UpdateLevel() override;
    void OnBuy() override;
    void UpdateAffordable();
    void ShowNotEnoughCoins();

    Handle<Image> _iconCenter;
    Handle<UiLabel> _currencyCosts, _currencyGain;
    Handle<CanvasGroup> _notEnoughCoins, _buyButtonGroup;
    Handle<SceneObject> _lock, _leftIcon, _centerIcon;
    /// Where the hint rests.
    Vector2 _initialPosition;
    Tween _hintTween;
};

/// The card of a building that has only one level, which differs only in its template.
class IdleBuildingSingleLevelUiView final : public IdleBuildingUiView {};
