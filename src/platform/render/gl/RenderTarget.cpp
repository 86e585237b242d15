#include "platform/render/gl/RenderTarget.h"

#include "platform/core/Error.h"

#include <GLES3/gl3.h>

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
} // namespace

void RenderTarget::Begin(Vector2Int size, int samples) {
    samples = samples > 1 ? std::min(samples, MostSamples) : 0;
    if (size != _size || samples != _samples) {
        _size = size;
        _samples = samples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _sampled : _finished);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::End() {
    if (_samples == 0)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _finished);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _finished);
}

void RenderTarget::Allocate() {
    _texture = GlObject::NewTexture();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    _finished = GlObject::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _finished);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

    if (_samples > 0) {
        _sampled = GlObject::NewFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
        _sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, _samples);
    }
    _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size, _samples);
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "The graphics driver cannot draw a picture of {} by {} pixels", _size.x, _size.y);
}
