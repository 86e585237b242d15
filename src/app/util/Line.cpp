/*
 * Registers the script and binds its two points as fields.
 */
#include "app/util/Line.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(Line);

void Line::Bind(Fields& fields) {
    BIND(P0, P1);
}
