/*
 * Binds the tint and pointer flag; Image::Bind calls it first.
 */
#include "platform/canvas/Graphic.h"

#include "platform/resources/Fields.h"

void Graphic::Bind(Fields& fields) {
    BIND(_color, _raycastTarget);
}
