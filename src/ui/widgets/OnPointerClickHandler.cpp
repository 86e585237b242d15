/*
 * Registers the click handler as a script; its behaviour is in the header.
 */
#include "ui/widgets/OnPointerClickHandler.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(OnPointerClickHandler);
