/*
 * Shows how many levels are completed against the number that the skin's unlock order holds.
 * Linking adds a listener for the current level, and each change of it writes the text again
 * through UpdateUnlocked.
 */
#include "game/level/LevelService.h"
#include "platform/scene/ScriptFields.h"
#include "progression/skincells/SkinSelectionBase.h"
#include "ui/text/Localization.h"

/// The cell of a skin that waits for a level: it counts the levels up to that.
class SkinSelectionLevelUnlockView final : public SkinSelectionBase, public IAnyCurrentLevelListener {
    void Bind(Fields& fields) override {
        SkinSelectionBase::Bind(fields);
        BIND(_levelText);
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        SkinSelectionBase::Link(contexts, entity);
        Listen<IAnyCurrentLevelListener>(this);
    }

    void OnAnyCurrentLevel(GameEntity, int) override { UpdateUnlocked(); }

    void UpdateUnlocked() override {
        _levelText->gameObject().SetActive(!IsUnlocked());
        // The level passed to the listener is not used: with 7 completed levels and an order value
        // of 12, the text gets "7" and "12".
        _levelText->text(contexts().app.localization().value->SkinSelectorSkinButtonLevelLock(
            std::to_string(LevelService::CompletedLevels()), std::to_string(LinkedEntity().skinUnlockOrder().Value)));
    }

    Handle<TextLabel> _levelText;
};

REGISTER_SCRIPT(SkinSelectionLevelUnlockView);
