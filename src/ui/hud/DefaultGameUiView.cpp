/*
 * Listens to a second set of blockers besides the one that GameUiView watches.
 */
#include "ui/hud/DefaultGameUiView.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(DefaultGameUiView);

void DefaultGameUiView::Link(Contexts& contexts, GameEntity entity) {
    GameUiView::Link(contexts, entity);
    Listen<IAnyDefaultGameUiBlockersListener>(this);
}
