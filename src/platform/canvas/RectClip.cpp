/*
 * Registers the clip script, whose behaviour comes wholly from its ElementPart base.
 */
#include "platform/canvas/RectClip.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(RectClip);
