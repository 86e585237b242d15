#pragma once

#include "platform/math/Vector.h"
#include "platform/render/gl/GlObject.h"

/// A colour texture that can be drawn into, with a depth buffer and anti-aliasing.
class RenderTarget {
public:
    /// Binds the target for drawing. It is made anew when its size or its samples differ.
    void Begin(Vector2Int size, int samples);
    /// Brings what was drawn into the texture.
    void End();

    /// Binds the finished picture for reading.
    void BindForReading() const;
    /// 0 until something was drawn.
    uint32_t texture() const { return _texture; }

private:
    void Allocate();

    Vector2Int _size;
    int _samples = 0;
    GlObject _texture, _finished;
    /// These are used only with several samples.
    GlObject _sampledColor, _sampled;
    GlObject _depth;
};
