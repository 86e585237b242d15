/*
 * Binds the wishes; preferredWidth and preferredHeight share storage with _preferredSize and are
 * bound after it.
 */
#include "platform/canvas/LayoutElement.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(LayoutElement);

void LayoutElement::Bind(Fields& fields) {
    BIND(_preferredSize, _ignoreLayout, flexible, shrinks);
    fields("preferredWidth", _preferredSize.x);
    fields("preferredHeight", _preferredSize.y);
}
