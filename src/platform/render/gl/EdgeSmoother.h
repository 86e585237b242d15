#pragma once

#include "platform/math/Vector.h"
#include "platform/render/Damage.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Shader.h"

/// Smooths the stair-stepped edges of a picture drawn with one sample a pixel, where several samples cost too much:
/// along each edge that its brightness shows, it blends a pixel with its neighbours. The result is kept, so that a
/// still picture is smoothed once.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Smooths `picture`, of `size` pixels, within `areas`, and takes the rest as it stands. Its alpha says how much
    /// of each pixel may be smoothed; the result is opaque.
    void Smooth(const RenderTarget& picture, Vector2Int size, const Damage& areas);
    /// Binds the smoothed picture for reading.
    void BindForReading() const;

private:
    void Allocate(Vector2Int size);

    Shader _shader;
    GlObject _layout = GlObject::NewVertexArray();
    Vector2Int _size;
    GlObject _color, _smoothed;
};
