#pragma once

#include "progression/bonus/LevelEndBonus.h"

/// The level's coins in the one-button popup. On a level with an offer, that takes the place of the popup's continue
/// button, and a quieter one follows later.
class CustomBonusCurrency1CtaView final : public LevelEndBonus {
public:
    /// Plays the view's own timeline, from the popup's opening.
    void ShowAnimation();

    void Bind(Fields& fields) override;

private:
    void OnCreated() override;
    void Prepare(Contexts& contexts) override;
    void GetBonusRewardedCurrency() override;
    Tween Beckon() override;

    Handle<SceneObject> _currencyGroup, _bonusCurrencyParent;
    Handle<UiButton> _oldContinueButton, _newContinueButton;

    bool _showBonusParent = false;
    Entrance _entrance;
};
