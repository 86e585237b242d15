/*
 * Binds the group's opacity and pointer blocking as its fields.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(CanvasGroup);

void CanvasGroup::Bind(Fields& fields) {
    BIND(_alpha, _blocksRaycasts);
}
