/*
 * Keeps a label in step with the game's progress and the type of level. Events and enabling both
 * lead to a fresh reading of the level services, and the text comes from the current localization.
 */
#include "app/views/Subscriptions.h"
#include "game/level/LevelService.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ScriptFields.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiLabel.h"

/// The label that names the level being played.
class CurrentLevelView final : public Script, public IAnyCompletedLevelsListener, public IAnyLevelTypeListener {
public:
    void OnAnyCompletedLevels(GameEntity, int) override { ShowProgress(); }

    void OnAnyLevelType(GameEntity, const std::string& type) override {
        // Types other than these two leave the label as it was.
        if (type == LevelType::Stack)
            _levelText->Text(Texts().GameMenuStackingLevel(Shown(LevelService::CurrentLevel())));
        else if (type == LevelType::Normal)
            ShowProgress();
    }

private:
    void Bind(Fields& fields) override { BIND(_levelText); }
    void OnCreated() override { _subscriptions.Listen<IAnyCompletedLevelsListener, IAnyLevelTypeListener>(this); }
    // Fills the label at once, without waiting for the next event.
    void OnEnabled() override { ShowProgress(); }

    void ShowProgress() {
        // Enabling can come before any progress is stored, and then the text stays untouched.
        if (!Contexts::sharedInstance().game.hasCompletedLevels())
            return;
        // The passed count is not used, because a stacking level shows its own number instead.
        _levelText->Text(LevelService::IsPlaying(LevelType::Stack)
                             ? Texts().GameMenuStackingLevel(Shown(LevelService::StackingCurrentLevel()))
                             : Texts().GameMenuLevel(Shown(LevelService::CompletedLevels())));
    }

    static const Localization& Texts() { return *Contexts::sharedInstance().app.localization().value; }
    /// Players count from 1.
    static std::string Shown(int32_t index) { return std::to_string(SaturatingAdd(index, 1)); }

    Handle<UiLabel> _levelText;
    Subscriptions _subscriptions;
};

REGISTER_SCRIPT(CurrentLevelView);
