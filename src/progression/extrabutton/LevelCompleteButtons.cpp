/*
 * Shows the extra button whose type matches the choice held by the game context, and shifts the
 * row to make room for it.
 */
#include "progression/extrabutton/LevelCompleteButtons.h"

#include "platform/canvas/RectTransform.h"
#include "platform/scene/ScriptFields.h"

BINDABLE_ENUM(LevelCompleteButton, Unset, BonusCurrency, IdleWorld, Skin, RateUs);
REGISTER_SCRIPT(LevelCompleteButtonView);
REGISTER_SCRIPT(LevelCompleteButtons);

void LevelCompleteButtonView::Bind(Fields& fields) {
    BIND(_buttonType);
}

void LevelCompleteButtons::Setup() {
    constexpr float ShiftForTwo = -250;
    // Reads what `ShowIf` has left active, so the choice must be applied before `Setup`. With one
    // extra button on, the row moves to x = -250; with none it goes back to 0.
    const bool hasExtra =
        std::ranges::any_of(LevelCompleteButton, [](const auto& button) { return button->gameObject().activeSelf(); });
    RectTransform& row = RectTransform::Of(*this);
    row.anchoredPosition({hasExtra ? ShiftForTwo : 0, row.anchoredPosition().y});
}

void LevelCompleteButtons::Bind(Fields& fields) {
    BIND(LevelCompleteButton);
}

void LevelCompleteButtons::OnAnyLevelCompleteButton(GameEntity, ::LevelCompleteButton value) {
    for (const Handle<LevelCompleteButtonView>& button : LevelCompleteButton)
        button->ShowIf(value);
}

void LevelCompleteButtons::OnCreated() {
    _subscriptions.Listen<IAnyLevelCompleteButtonListener>(this);
    // Applies a choice that was made before this row began to listen.
    if (GameContext& game = Contexts::sharedInstance().game; game.hasLevelCompleteButton())
        OnAnyLevelCompleteButton(nullptr, game.levelCompleteButton().Value);
}
