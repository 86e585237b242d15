/*
 * Registers the basic screen and hands drags to its presenter, together with the present modal
 * state.
 */
#include "ui/presenters/ModalUiScreen.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(ModalUiScreen);

void ModalUiScreen::Drag(float drag) {
    if (const GameEntity entity = LinkedEntity(); entity && entity.hasModalState())
        UiScreen().Drag(drag, entity.modalState().Value);
}
