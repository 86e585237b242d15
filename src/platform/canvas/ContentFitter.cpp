/*
 * Registers the fitter script and binds its two axis switches.
 */
#include "platform/canvas/ContentFitter.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(ContentFitter);

void ContentFitter::Bind(Fields& fields) {
    BIND(width, height);
}
