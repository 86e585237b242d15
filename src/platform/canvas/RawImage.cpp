/*
 * Draws one texture over the whole rectangle, looking it up anew at each paint, so a camera's
 * target is followed when it changes.
 */
#include "platform/canvas/RawImage.h"

#include "platform/canvas/Painter.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(RawImage);

const Resource<Texture>& RawImage::texture() const {
    // With neither a texture nor a camera this returns the null _texture, which Paint skips.
    return _texture || !_camera ? _texture : _camera->targetTexture();
}

void RawImage::texture(Resource<Texture> value) {
    _texture = std::move(value);
    if (_texture)
        _texture->ReadAhead();
}

void RawImage::Paint(Painter& painter, const Rect& rect) const {
    if (texture())
        painter.Add(rect, _uvRect, color(), texture());
}

void RawImage::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND(_texture, _camera, _uvRect);
    // Binding writes the field directly and bypasses the setter, so reading ahead is started here
    // as well.
    if (_texture)
        _texture->ReadAhead();
}
