/*
 * Turns the count of completed levels into the sign's progress text, once on linking and again at
 * each change reported.
 */
#include "idle/islands/IdleIslandUnlockView.h"
#include "platform/canvas/TextLabel.h"
#include "platform/scene/ScriptFields.h"
#include "ui/text/Localization.h"

/// The sign of an island that opens at a puzzle level: it counts up to that level.
class IdleIslandLevelUnlockView final : public IdleIslandUnlockView, public IAnyCompletedLevelsListener {
    void Bind(Fields& fields) override { BIND(_levelRequirementsText); }

    void Link(Contexts& contexts, GameEntity entity) override {
        IdleIslandUnlockView::Link(contexts, entity);
        Listen<IAnyCompletedLevelsListener>(this);
        if (contexts.game.hasCompletedLevels())
            OnAnyCompletedLevels(entity, contexts.game.completedLevels().Value);
    }

    void OnAnyCompletedLevels(GameEntity, int value) override {
        const int64_t required = LinkedEntity().idleIslandConfig().Value.UnlockAmountRequired;
        // The level after the last completed one counts too: with 3 completed and 10 required the
        // numbers are 4 and 10, and from 9 completed on both stay at 10. Widening to 64 bits first
        // keeps the + 1 from overflowing.
        const int64_t current = std::min(int64_t{value} + 1, required);
        _levelRequirementsText->text(contexts().app.localization().value->IdleIslandUnlockLevels(
            std::to_string(current), std::to_string(required)));
    }

    Handle<TextLabel> _levelRequirementsText;
};

REGISTER_SCRIPT(IdleIslandLevelUnlockView);
