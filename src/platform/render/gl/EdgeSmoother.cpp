#include "platform/render/gl/EdgeSmoother.h"

#include "platform/core/Error.h"

#include <GLES3/gl3.h>

namespace {
// The brightness of a pixel's four neighbours tells which way an edge through it runs. Two pairs of taps along the
// edge, read between pixels, give a narrow and a wide blend; the wide one is taken unless it strays outside the
// brightness around the pixel, which means that it reached past the edge. Every tap is read in any case, since a
// software rasteriser runs both sides of a branch. Where the picture's alpha is below 1, something that must stay
// sharp was drawn, and the pixel is kept as it stands to that degree.
constexpr Shader::Source SmoothingSource{.shared = R"(
VARYING vec2 uv;
)",
                                         .vertex = R"(
void main() {
    // One triangle that covers the viewport.
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)",
                                         .fragment = R"(
uniform sampler2D picture;
uniform vec2 texel;
out vec4 result;

// The fainter an edge against the brightness around it, the shorter the blend along it.
const float FaintEdge = 1.0 / 8.0;
const float FaintestEdge = 1.0 / 128.0;
// In pixels: how far along an edge the blend reaches.
const float Reach = 8.0;

float Brightness(vec3 colour) {
    return dot(colour, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy), last = textureSize(picture, 0) - 1;
    vec4 pixel = texelFetch(picture, at, 0);
    vec3 middle = pixel.rgb;
    float north = Brightness(texelFetch(picture, min(at + ivec2(0, 1), last), 0).rgb);
    float south = Brightness(texelFetch(picture, max(at - ivec2(0, 1), 0), 0).rgb);
    float east = Brightness(texelFetch(picture, min(at + ivec2(1, 0), last), 0).rgb);
    float west = Brightness(texelFetch(picture, max(at - ivec2(1, 0), 0), 0).rgb);
    float centre = Brightness(middle);
    float darkest = min(centre, min(min(north, south), min(east, west)));
    float brightest = max(centre, max(max(north, south), max(east, west)));

    vec2 along = vec2(south - north, east - west);
    float damping = max((north + south + east + west) * 0.25 * FaintEdge, FaintestEdge);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, -Reach, Reach) * texel;

    vec3 narrow = 0.5 * (texture(picture, uv - along / 6.0).rgb + texture(picture, uv + along / 6.0).rgb);
    vec3 wide = 0.5 * narrow + 0.25 * (texture(picture, uv - along * 0.5).rgb + texture(picture, uv + along * 0.5).rgb);
    float wideBrightness = Brightness(wide);
    bool strays = wideBrightness < darkest || wideBrightness > brightest;
    result = vec4(mix(middle, strays ? narrow : wide, pixel.a), 1.0);
}
)"};
} // namespace

EdgeSmoother::EdgeSmoother() : _shader(SmoothingSource, {}) {}

void EdgeSmoother::Smooth(const RenderTarget& picture, Vector2Int size, const Damage& areas) {
    if (size != _size)
        Allocate(size);
    // Copying costs a software rasteriser far less than a pass of the smoother does.
    if (!areas.whole) {
        picture.BindForReading();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _smoothed);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _smoothed);
    glViewport(0, 0, size.x, size.y);

    const GLuint program = _shader.Use({});
    glUniform2f(glGetUniformLocation(program, "texel"), 1.0f / static_cast<float>(size.x),
                1.0f / static_cast<float>(size.y));
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    // Left so: each painter sets the blending and culling that it draws with, and each pass its depth test.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(_layout);
    if (areas.whole) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const Damage::Area& area : areas.areas) {
        glScissor(area.min.x, area.min.y, area.max.x - area.min.x, area.max.y - area.min.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_SCISSOR_TEST);
}

void EdgeSmoother::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _smoothed);
}

void EdgeSmoother::Allocate(Vector2Int size) {
    _size = size;
    _smoothed = GlObject::NewFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _smoothed);
    _color = GlObject::NewRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "The graphics driver cannot smooth a picture of {} by {} pixels", size.x, size.y);
}
