/*
 * Decides at each start of a level whether the bar is allowed, then fades it in or out as the
 * level and the blockers change. OnAnyCurrentLevel sets _active, IsVisible combines it with the
 * other conditions, and UpdateVisible carries out the answer.
 */
#include "ui/hud/BottomUiView.h"

#include "model/config/ILevelConfig.h"
#include "model/level/LevelType.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/Beside.h"

REGISTER_SCRIPT(BottomUiView);

void BottomUiView::Bind(Fields& fields) {
    _canvasGroup = Beside<CanvasGroup>(*this, fields, "CanvasGroup");
    BIND(_bottomUiButtons);
}

void BottomUiView::Link(Contexts& contexts, GameEntity entity) {
    DefaultGameUiView::Link(contexts, entity);
    Listen<IAnyCurrentLevelListener, IAnyLevelCompleteListener, IAnyLevelCompleteRemovedListener,
           IAnyLevelFailedListener, IAnyLevelFailedRemovedListener>(this);
    transform().siblingIndex(0);
    // No count of completed levels equals -1, so the first start after linking does not pass for a
    // retry.
    _lastLevel = -1;
    _canvasGroup->alpha(0);
    SetButtonsActive(false);
}

void BottomUiView::OnAnyCurrentLevel(GameEntity, int) {
    GameContext& game = contexts().game;
    const int completed = game.hasCompletedLevels() ? game.completedLevels().Value : 0;
    // The exchange yields the count from the last start and stores the new one. With 7 then 7 the
    // level is being retried and the bar is allowed; with 7 then 8 it needs a hint.
    _active = std::exchange(_lastLevel, completed) == completed || game.hasLevelHint();
    UpdateVisible();
}

void BottomUiView::OnCreated() {
    for (const Handle<BottomUiButton>& button : _bottomUiButtons)
        button->Setup(Contexts::sharedInstance());
}

bool BottomUiView::IsVisible() const {
    GameContext& game = contexts().game;
    return DefaultGameUiView::IsVisible() && _active && !game.isLevelComplete() && !game.isLevelFailed() &&
           game.hasCompletedLevels() && game.levelType().Value == LevelType::Normal &&
           game.completedLevels().Value >= contexts().config.level().MinLevelForBottomUi();
}

void BottomUiView::UpdateVisible() {
    constexpr float FadeSeconds = 0.5f;
    const bool visible = IsVisible();
    // The buttons must be active before a fade in can show them, but are switched off only when a
    // fade out completes.
    if (visible)
        SetButtonsActive(true);
    // Drops a fade still under way, so that two do not pull the alpha in different directions.
    Tweens::KillAll(_canvasGroup);
    Tweens::Fade(_canvasGroup, visible ? 1 : 0, FadeSeconds).OwnedBy(linkScope()).OnComplete([this, visible] {
        SetButtonsActive(visible);
    });
}

void BottomUiView::SetButtonsActive(bool active) {
    for (const Handle<BottomUiButton>& button : _bottomUiButtons)
        button->gameObject().SetActive(active);
}
