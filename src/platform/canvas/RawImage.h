#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/resources/Resources.h"

class Camera;
class Texture;

/// Shows a part of any texture, such as one that a camera renders to. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    /// Its own, or else that of the `camera` that its template names.
    const Resource<Texture>& texture() const;
    void texture(Resource<Texture> value);
    Rect uvRect() const { return _uvRect; }
    void uvRect(Rect value) { _uvRect = value; }

    float PreferredLength(int) const override { return 0; }
    void Paint(Painter& painter, const Rect& rect) const override;
    void Bind(Fields& fields) override;

private:
    Resource<Texture> _texture;
    Handle<Camera> _camera;
    Rect _uvRect{0, 0, 1, 1};
};
