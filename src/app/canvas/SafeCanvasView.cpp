/*
 * Registers the canvas root as a script and binds its three layers as fields.
 */
#include "app/canvas/SafeCanvasView.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SafeCanvasView);

void SafeCanvasView::Bind(Fields& fields) {
    BIND(UnsafeBackground, Content, UnsafeForeground);
}
