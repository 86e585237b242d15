/*
 * Draws a picture into a texture, by way of multisampled renderbuffers when more than one sample
 * is asked for. Begin allocates or borrows what is needed and binds it, and End resolves the
 * colour into the texture; without multisampling, drawing goes straight into the texture and End
 * does nothing. Targets of equal size and samples share their buffers, so each has to End before
 * the next one draws.
 */
#include "platform/render/gl/RenderTarget.h"

#include "platform/core/Error.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {
/// What every GLES 3 driver offers.
constexpr int MostSamples = 4;

GlObject AttachRenderbuffer(GLenum attachment, GLenum format, Vector2Int size, int samples) {
    GlObject buffer = GlObject::NewRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void RequireComplete(Vector2Int size) {
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "The graphics driver cannot draw a picture of {} by {} pixels", size.x, size.y);
}
} // namespace

std::shared_ptr<SampledBuffers::Buffers> SampledBuffers::Of(Vector2Int size, int samples) {
    // Clears dead entries before the reference below is taken, so the map does not grow with every
    // size that was ever used.
    std::erase_if(_buffers, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Buffers>& kept = _buffers[{{size.x, size.y}, samples}];
    if (std::shared_ptr<Buffers> buffers = kept.lock())
        return buffers;
    auto buffers = std::make_shared<Buffers>();
    buffers->framebuffer = GlObject::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, buffers->framebuffer);
    buffers->color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    buffers->depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    RequireComplete(size);
    kept = buffers;
    return buffers;
}

void RenderTarget::Begin(Vector2Int size, int samples, SampledBuffers& shared) {
    // Requests for 0 and 1 both become 0, so changing between them allocates nothing; 8 becomes 4.
    samples = samples > 1 ? std::min(samples, MostSamples) : 0;
    if (size != _size || samples != _samples) {
        _size = size;
        _samples = samples;
        Allocate(shared);
    } else if (_samples > 0 && !_sampled) {
        // After Rest the texture still holds its picture, but the borrowed buffers may hold
        // another target's drawing.
        _sampled = shared.Of(_size, _samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled ? _sampled->framebuffer : _finished);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::End() {
    End({0, 0}, _size);
}

void RenderTarget::End(Vector2Int min, Vector2Int max) {
    if (!_sampled)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _finished);
    // Reads from the framebuffer that Begin left bound, so no other may be bound for reading in
    // between. Source and destination rectangles are equal because GLES demands it when resolving
    // samples.
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _finished);
}

void RenderTarget::Allocate(SampledBuffers& shared) {
    // Let go first, so that buffers of the old size can be freed before new ones are made.
    _sampled.reset();
    _texture = GlObject::NewTexture();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    _finished = GlObject::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _finished);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    _depth = _samples > 0 || !_depthTested ? GlObject()
                                           : AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, 0);
    RequireComplete(_size);
    if (_samples > 0)
        _sampled = shared.Of(_size, _samples);
}
