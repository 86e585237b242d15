#pragma once

#include "platform/math/Vector.h"
#include "platform/render/QuadList.h"
#include "platform/render/gl/GlObject.h"

class QuadPainter;

/// Fills the strips beside the screen, in a window wider than a portrait, with a blurred and shaded mirror image of
/// the screen's edges. Made from the finished picture, it follows whatever the screen shows, the dimmer of a popup too.
class Backdrop {
public:
    /// Reads the screen from the bound framebuffer, in which it lies at `corner`, and draws beside it.
    void Draw(Vector2Int windowSize, Vector2Int corner, Vector2Int screenSize, QuadPainter& quads);

private:
    void Allocate(Vector2Int screenSize);

    Vector2Int _size;
    GlObject _texture, _whole, _blurred;
    QuadList _shade;
};
