#include "platform/render/gl/Backdrop.h"

#include "platform/core/Error.h"
#include "platform/render/gl/QuadPainter.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <bit>

namespace {
/// The screen is blurred by shrinking it until it is about this many pixels wide.
constexpr int BlurredWidth = 16;
/// At most this part of the screen's width shows in a strip.
constexpr int MirroredPart = 6;
/// Sets the game off from its backdrop.
constexpr Color32 Shade{0, 0, 0, 80};

int BlurLevel(Vector2Int size) {
    const auto shrink = static_cast<unsigned>(std::max((size.x + BlurredWidth - 1) / BlurredWidth, 1));
    return std::bit_width(std::bit_ceil(shrink)) - 1;
}

GlObject FramebufferOn(const GlObject& texture, int level) {
    GlObject framebuffer = GlObject::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "The graphics driver cannot draw into level {} of the backdrop", level);
    return framebuffer;
}
} // namespace

void Backdrop::Allocate(Vector2Int screenSize) {
    _size = screenSize;
    const int level = BlurLevel(screenSize);
    _texture = GlObject::NewTexture();
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, level + 1, GL_RGBA8, screenSize.x, screenSize.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    _whole = FramebufferOn(_texture, 0);
    _blurred = FramebufferOn(_texture, level);
}

void Backdrop::Draw(Vector2Int windowSize, Vector2Int corner, Vector2Int screenSize, QuadPainter& quads) {
    const int left = corner.x, right = windowSize.x - corner.x - screenSize.x;
    if (left <= 0 && right <= 0)
        return;
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    if (screenSize != _size)
        Allocate(screenSize);

    const Vector2Int end = corner + screenSize;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, window);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _whole);
    glBlitFramebuffer(corner.x, corner.y, end.x, end.y, 0, 0, screenSize.x, screenSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glGenerateMipmap(GL_TEXTURE_2D);

    // Each strip mirrors the edge of the screen beside it, so that the two meet without a seam, and stretches it
    // so that no more than that edge shows: the board itself would be a ghost.
    const int level = BlurLevel(screenSize);
    const Vector2Int small = glm::max(screenSize >> level, 1);
    const auto across = [&](int strip) {
        return std::clamp((strip * small.x + screenSize.x / 2) / screenSize.x, 1, std::max(small.x / MirroredPart, 1));
    };
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _blurred);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    if (left > 0)
        glBlitFramebuffer(0, 0, across(left), small.y, corner.x, corner.y, 0, end.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    if (right > 0)
        glBlitFramebuffer(small.x - across(right), 0, small.x, small.y, windowSize.x, corner.y, end.x, end.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);

    _shade.Clear();
    const auto height = static_cast<float>(windowSize.y);
    _shade.Add(Quad::Upright({0, 0, static_cast<float>(left), height}, {}, Shade));
    _shade.Add(Quad::Upright({static_cast<float>(end.x), 0, static_cast<float>(right), height}, {}, Shade));
    glViewport(0, 0, windowSize.x, windowSize.y);
    quads.Upload(_shade);
    for (const QuadList::Batch& batch : _shade.batches())
        quads.Draw(batch, glm::ortho(0.0f, static_cast<float>(windowSize.x), 0.0f, height));
}
