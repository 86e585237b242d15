#include "platform/render/gl/QuadPainter.h"

#include "platform/render/Damage.h"
#include "platform/render/PixelsAround.h"

#include <GLES3/gl3.h>

namespace {
constexpr size_t IndicesPerQuad = 6;

// A quad's corners share one colour, so it is not interpolated: a software rasteriser would do so for every pixel.
constexpr Shader::Source QuadSource{.shared = R"(
VARYING vec2 uv;
flat VARYING vec4 tint;
flat VARYING vec3 ink;
)",
                                    .vertex = R"(
layout(location = 0) in vec2 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec3 cornerInk;
uniform mat4 toClip;

void main() {
    uv = cornerUv;
    tint = vec4(cornerColor.rgb, 1.0) * cornerColor.a;
    ink = cornerInk;
    gl_Position = toClip * vec4(cornerPosition, 0.0, 1.0);
}
)",
                                    .fragment = R"(
uniform sampler2D sprites, glyphs;
out vec4 result;

void main() {
    result = tint;
#if SPRITES
    // The bias keeps the larger level for longer, which is the sharper choice.
    vec4 sprite = texture(sprites, uv, -0.35);
    result *= ink.z > 0.0 ? sprite : vec4(1.0);
#endif
#if GLYPHS
    float field = texture(glyphs, uv).a;
    float edgeWidth = max(length(vec2(dFdx(field), dFdy(field))) + 2.0 * ink.y, 0.001);
    float cover = clamp((field - ink.x) / edgeWidth + 0.5, 0.0, 1.0);
    cover = ink.y > 0.0 ? smoothstep(0.0, 1.0, cover) : cover;
    result = ink.z < 0.0 ? tint * cover : result;
#endif
}
)"};

/// A quad of one colour is drawn with no texture where it may touch this many pixels in a draw. That spares about half
/// of what each of them costs (a frame of the chests' popup with no texture sampled at all takes about 54% of the
/// instructions), and parting it from the items round it costs up to three more draws: its own, and the run before it
/// split in two.
constexpr float FillPixels = 8 * Damage::PixelsWorthADraw;

Vector3 InkOf(const QuadList::Item& item) {
    if (item.paint != QuadList::Paint::Glyph)
        return {0, 0, item.paint == QuadList::Paint::Sprite ? 1 : 0};
    return {0.5f - item.style.thickness, item.style.softness, -1};
}
} // namespace

QuadPainter::QuadPainter(TextureStore& textures, Graphics::Statistics& statistics, bool splitsInks)
    : _textures(textures), _statistics(statistics), _shader(QuadSource, {"SPRITES", "GLYPHS"}),
      _splitsInks(splitsInks) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    PointAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner.position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner.uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, corner.color));
    PointAttribute(3, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, ink));
}

void QuadPainter::Upload(const QuadList& quads) {
    ++_uploads;
    _corners.clear();
    for (const QuadList::Item& item : quads.items())
        for (const Quad::Corner& corner : item.quad.corners)
            _corners.push_back({corner, InkOf(item)});
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(_corners).size_bytes(), _corners.data(), GL_STREAM_DRAW);

    if (_indices.size() >= quads.items().size() * IndicesPerQuad)
        return;
    for (auto first = static_cast<uint32_t>(_indices.size() / IndicesPerQuad * 4); first < _corners.size(); first += 4)
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STATIC_DRAW);
}

int QuadPainter::Draw(const QuadList::Batch& batch, const Matrix4& toClip) {
    if (batch.sprites)
        _textures.Bind(*batch.sprites, 0);
    if (batch.glyphs)
        _textures.Bind(*batch.glyphs, 1);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(false);
    glBindVertexArray(_layout);
    if (!_splitsInks || (!batch.sprites && !batch.glyphs)) {
        DrawItems(batch.sprites != nullptr, batch.glyphs != nullptr, toClip, batch.count, batch.first);
        return 1;
    }
    // A software rasteriser shades every pixel with all that the program does, so sprites, glyphs and wide quads of
    // one colour go apart.
    Sort(batch, toClip);
    if (!_runs.inPlace())
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _orderBuffer);
    for (const InkRuns::Run& run : _runs.runs())
        DrawItems(run.ink == InkRuns::Ink::Sprite, run.ink == InkRuns::Ink::Glyph, toClip, run.count,
                  (_runs.inPlace() ? batch.first : 0) + run.first);
    if (!_runs.inPlace())
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    return static_cast<int>(_runs.runs().size());
}

void QuadPainter::DrawItems(bool sprites, bool glyphs, const Matrix4& toClip, uint32_t count, size_t offset) {
    const GLuint program = _shader.Use({sprites, glyphs});
    glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, false, &toClip[0][0]);
    glUniform1i(glGetUniformLocation(program, "glyphs"), 1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * IndicesPerQuad), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset * IndicesPerQuad * sizeof(uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += 2 * static_cast<int>(count);
}

void QuadPainter::Sort(const QuadList::Batch& batch, const Matrix4& toClip) {
    GLint viewport[4] = {}, scissor[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // What an item may touch in this draw, in pixels of the viewport: a part of the screen drawn apart touches less.
    Rect reach{0, 0, static_cast<float>(viewport[2]), static_cast<float>(viewport[3])};
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        reach = reach.Intersection({static_cast<float>(scissor[0] - viewport[0]),
                                    static_cast<float>(scissor[1] - viewport[1]), static_cast<float>(scissor[2]),
                                    static_cast<float>(scissor[3])});
    }
    const Sorted sorted{_uploads, batch.first, batch.count, toClip, {viewport[2], viewport[3]}, reach};
    if (std::exchange(_sorted, sorted) == sorted)
        return;

    _inks.clear();
    _bounds.clear();
    const Vector2 pixels(sorted.viewport);
    for (uint32_t item = batch.first; item < batch.first + batch.count; ++item) {
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        bool behind = false;
        for (int corner = 0; corner < 4; ++corner) {
            const Vector4 clip = toClip * Vector4(_corners[item * 4 + corner].corner.position, 0, 1);
            behind |= clip.w <= 0;
            const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * pixels;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        // Behind the eye, it may reach anywhere.
        constexpr float Anywhere = std::numeric_limits<float>::max() / 4;
        _bounds.push_back(behind ? Rect::MinMax(Vector2(-Anywhere), Vector2(Anywhere)) : PixelsAround(low, high));
        const float ink = _corners[item * 4].ink.z;
        // One behind the eye may touch anything, or nothing: it is left in the runs round it.
        const Rect touched = behind ? Rect{} : _bounds.back().Intersection(reach);
        const bool wide = !touched.empty() && touched.width * touched.height >= FillPixels;
        _inks.push_back(ink > 0   ? InkRuns::Ink::Sprite
                        : ink < 0 ? InkRuns::Ink::Glyph
                        : wide    ? InkRuns::Ink::Fill
                                  : InkRuns::Ink::Plain);
    }
    _runs.Sort(_inks, _bounds);
    if (_runs.inPlace())
        return;
    _ordered.clear();
    for (const uint32_t item : _runs.order())
        for (const uint32_t index : std::span(_indices).subspan((batch.first + item) * IndicesPerQuad, IndicesPerQuad))
            _ordered.push_back(index);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _orderBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_ordered).size_bytes(), _ordered.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
}
