#include "platform/render/gl/QuadPainter.h"

#include <GLES3/gl3.h>

namespace {
constexpr size_t IndicesPerQuad = 6;

constexpr Shader::Source QuadSource{.shared = R"(
VARYING vec2 uv;
VARYING vec4 tint;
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

Vector3 InkOf(const QuadList::Item& item) {
    if (item.paint != QuadList::Paint::Glyph)
        return {0, 0, item.paint == QuadList::Paint::Sprite ? 1 : 0};
    return {0.5f - item.style.thickness, item.style.softness, -1};
}
} // namespace

QuadPainter::QuadPainter(TextureStore& textures, Graphics::Statistics& statistics)
    : _textures(textures), _statistics(statistics), _shader(QuadSource, {"SPRITES", "GLYPHS"}) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    PointAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner.position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, corner.uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, corner.color));
    PointAttribute(3, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, ink));
}

void QuadPainter::Upload(const QuadList& quads) {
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

void QuadPainter::Draw(const QuadList::Batch& batch, const Matrix4& toClip) {
    const GLuint program = _shader.Use({batch.sprites != nullptr, batch.glyphs != nullptr});
    glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, false, &toClip[0][0]);
    glUniform1i(glGetUniformLocation(program, "glyphs"), 1);
    if (batch.sprites)
        _textures.Bind(*batch.sprites, 0);
    if (batch.glyphs)
        _textures.Bind(*batch.glyphs, 1);

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(false);
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * IndicesPerQuad), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.first * IndicesPerQuad * sizeof(uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += 2 * static_cast<int>(batch.count);
}
