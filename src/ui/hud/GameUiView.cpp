/*
 * Subscribes to the HUD's blockers, then applies their present state at once.
 */
#include "ui/hud/GameUiView.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(GameUiView);

void GameUiView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    Listen<IAnyGameUiBlockersListener>(this);
    UpdateVisible();
}
