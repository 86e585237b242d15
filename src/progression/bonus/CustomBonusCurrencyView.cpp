#include "platform/scene/ScriptFields.h"
#include "progression/bonus/LevelEndBonus.h"

/// The level's coins in the two-button popup. Its offer is one of the extra buttons, and shows when it is chosen.
class CustomBonusCurrencyView final : public LevelEndBonus {
    void Bind(Fields& fields) override {
        LevelEndBonus::Bind(fields);
        BIND(_bonusClaimed);
    }

    void Prepare(Contexts&) override { _bonusClaimed->SetActive(false); }
    void OnClaimed() override { _bonusClaimed->SetActive(true); }
    const char* DetailsPrefix() const override { return TwoButtonDetailsPrefix; }

    Handle<SceneObject> _bonusClaimed;
};
REGISTER_SCRIPT(CustomBonusCurrencyView);
