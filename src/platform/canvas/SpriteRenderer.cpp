/*
 * Adds one quad for the sprite to the list it is given, or none while no sprite is set.
 */
#include "platform/canvas/SpriteRenderer.h"

#include "platform/math/RectMath.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SpriteRenderer);

void SpriteRenderer::Fill(QuadList& quads) {
    if (!_sprite)
        return;
    // Dividing by the width keeps the proportions: 200 by 100 becomes 1 by 0.5. The sprite's width
    // must not be 0.
    const Rect place = AlignedIn({}, _sprite->size / _sprite->size.x, Vector2(0.5f));
    quads.Add(Quad::Upright(place, _sprite->uv, Color32::From(_color)), _sprite->texture());
}

void SpriteRenderer::Bind(Fields& fields) {
    QuadRenderer::Bind(fields);
    BIND(_sprite, _color);
}
