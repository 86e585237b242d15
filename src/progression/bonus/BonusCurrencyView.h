#pragma once

#include "progression/bonus/LevelEndBonus.h"

/// The level's coins with an offer of their own, on some levels. Template "BonusCurrency".
class BonusCurrencyView final : public LevelEndBonus {
public:
    /// Brings out the offer, if this level has one.
    void ShowAnimation();

    void Bind(Fields& fields) override;

private:
    void Prepare(Contexts& contexts) override;

    Handle<SceneObject> _label, _bonusCurrencyParent;

    bool _showBonusParent = false;
    Entrance _entrance;
};
