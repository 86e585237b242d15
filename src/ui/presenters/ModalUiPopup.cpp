/*
 * Registers `ModalUiPopup` itself as a script, beside the classes derived from it.
 */
#include "ui/presenters/ModalUiPopup.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(ModalUiPopup);
