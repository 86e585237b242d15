#pragma once

#include "platform/math/Vector.h"
#include "platform/render/gl/GlObject.h"

#include <map>
#include <memory>
#include <utility>

/// Multisampled colour and depth buffers hold a picture only until it is resolved into a target's texture, so the
/// targets of one size and number of samples draw into the same ones, one after another.
class SampledBuffers {
public:
    struct Buffers {
        GlObject framebuffer, color, depth;
    };

    /// Made when no target of that size holds them any more.
    std::shared_ptr<Buffers> Of(Vector2Int size, int samples);

private:
    std::map<std::pair<std::pair<int, int>, int>, std::weak_ptr<Buffers>> _buffers;
};

/// A colour texture that can be drawn into, with a depth buffer and anti-aliasing.
class RenderTarget {
public:
    /// Whether what is drawn into it hides what is behind, or is only laid over what was drawn before.
    enum class Depth { Tested, Untested };

    explicit RenderTarget(Depth depth = Depth::Tested) : _depthTested(depth == Depth::Tested) {}

    /// Binds the target for drawing. It is made anew when its size or its samples differ.
    void Begin(Vector2Int size, int samples, SampledBuffers& shared);
    /// Brings what was drawn into the texture: all of it, or only the pixels from `min` to `max`.
    void End();
    void End(Vector2Int min, Vector2Int max);
    /// Keeps the picture, and lets go of the buffers that it was drawn in until it is drawn again.
    void Rest() { _sampled.reset(); }

    /// Binds the finished picture for reading.
    void BindForReading() const;
    /// 0 until something was drawn.
    uint32_t texture() const { return _texture; }

private:
    void Allocate(SampledBuffers& shared);

    Vector2Int _size;
    int _samples = 0;
    bool _depthTested;
    GlObject _texture, _finished;
    /// Only without several samples; with them, the depth is in the sampled buffers.
    GlObject _depth;
    std::shared_ptr<SampledBuffers::Buffers> _sampled;
};
