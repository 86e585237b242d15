/*
 * Draws the meshes of a camera's pass by instancing, with shadows from a depth map. `Prepare`
 * comes first in each pass: it uploads the instances that all the draws share and fills the shadow
 * map, which leaves that map's framebuffer and viewport set when there are casters. `Draw` then
 * picks a shader variant for the material and sets its uniforms. Both end in `DrawInstances`,
 * which uploads a mesh on its first use and finds it again by address until `Sweep` drops it.
 */
#include "platform/render/gl/MeshPainter.h"

#include <GLES3/gl3.h>

namespace {
constexpr int ShadowUnit = 2;
// The mesh's own attributes take 0 to 3, so those of an instance take 4 to 8.
constexpr GLuint FirstInstanceAttribute = 4;

struct Uniforms {
    GLuint program;

    // A variant without the uniform gives -1, which GL ignores when setting, so callers need not
    // ask what a variant uses. The setters write to the program in use, which must be this one.
    GLint At(const char* name) const { return glGetUniformLocation(program, name); }
    void Set(const char* name, float value) const { glUniform1f(At(name), value); }
    void Set(const char* name, Vector2 value) const { glUniform2fv(At(name), 1, &value.x); }
    void Set(const char* name, Vector3 value) const { glUniform3fv(At(name), 1, &value.x); }
    void Set(const char* name, Vector4 value) const { glUniform4fv(At(name), 1, &value.x); }
    void Set(const char* name, const Matrix4& value) const { glUniformMatrix4fv(At(name), 1, false, &value[0][0]); }
};

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Linear fog fills the first two terms, so that x * distance + y falls from 1 at the start to 0 at
// the end: from 10 to 30 they are -0.05 and 1.5, which gives 0.5 at 20. The exponential modes hold
// that part at 1 and fill a rate for the distance or its square, scaled because e^-d equals 2^(-d
// * log2 e).
Vector4 FogTerms(const RenderSettings& air) {
    constexpr float ToBaseTwo = std::numbers::log2e_v<float>;
    if (air.fogMode == FogMode::Exponential)
        return {0, 1, air.fogDensity * ToBaseTwo, 0};
    if (air.fogMode == FogMode::ExponentialSquared)
        return {0, 1, 0, air.fogDensity * air.fogDensity * ToBaseTwo};
    // Keeps the divisions below finite when the end is not beyond the start.
    const float span = std::max(air.fogEndDistance - air.fogStartDistance, 1e-3f);
    return {-1 / span, air.fogEndDistance / span, 0, 0};
}

void SetPassUniforms(Uniforms uniforms, const CameraPass& pass) {
    const ShadowFrame& shadows = pass.shadowFrame;
    uniforms.Set("toClip", pass.toClip);
    uniforms.Set("eye", pass.eye);
    uniforms.Set("forward", pass.forward);
    uniforms.Set("towardsLight", pass.towardsLight);
    // Scenes differ in which axis is up, but the sky is always about where the light and the top of the screen are.
    uniforms.Set("towardsSky", Normalized(pass.towardsLight + pass.up * 0.5f - pass.forward * 0.5f));
    uniforms.Set("sunColor", Rgb(pass.lightColor));
    uniforms.Set("ambient", Rgb(pass.air.ambientLight));
    uniforms.Set("toShadow", shadows.toClip);
    uniforms.Set("shadowing", Vector3(shadows.resolution, shadows.texelSize, pass.shadowStrength));
    uniforms.Set("fogColor", Rgb(pass.air.fogColor));
    uniforms.Set("fog", FogTerms(pass.air));
    uniforms.Set("phase", pass.waterPhase);
    glUniform1i(uniforms.At("shadowMap"), ShadowUnit);
}

void SetMaterialUniforms(Uniforms uniforms, const Material& material) {
    uniforms.Set("tiling", material.tiling);
    uniforms.Set("gloss", material.gloss);
    uniforms.Set("opaque", material.transparent ? 0.0f : 1.0f);
    uniforms.Set("vertexColors", material.vertexColors ? 1.0f : 0.0f);
    uniforms.Set("rippleColor", Vector4(Rgb(material.rippleColor), material.rippleColor.a));
}
} // namespace

void MeshPainter::Prepare(const CameraPass& pass) {
    // The new pass has other values, so even the program used last must be given them again.
    _primedProgram = 0;
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, std::span(pass.instances).size_bytes(), pass.instances.data(), GL_STREAM_DRAW);
    if (!pass.shadowCasters.empty())
        DrawShadowMap(pass);
}

void MeshPainter::Draw(const CameraPass& pass, const MeshDraw& draw) {
    const Material& material = draw.material;
    const Shading shading = material.shading;
    // Without casters `Prepare` leaves the map undrawn, so the variant must not read it.
    const bool shadowed = shading != Shading::Unlit && !pass.shadowCasters.empty();
    const Uniforms uniforms{
        _surfaceShader.Use({shading == Shading::Lit, shading == Shading::Ground, shading == Shading::Water,
                            material.texture != nullptr, shadowed, pass.air.fog})};
    // A program keeps its uniforms, so a run of draws with one program sets the pass's only once.
    // Only the last program is remembered: going from A to B and back to A sets them three times.
    if (std::exchange(_primedProgram, uniforms.program) != uniforms.program)
        SetPassUniforms(uniforms, pass);
    SetMaterialUniforms(uniforms, material);
    uniforms.Set("handedness", draw.mirrored ? -1.0f : 1.0f);
    if (material.texture)
        _textures.Bind(*material.texture, 0);

    (material.transparent ? glEnable : glDisable)(GL_BLEND);
    // Transparent surfaces leave no depth, so they do not hide what is drawn behind them later.
    glDepthMask(!material.transparent);
    DrawInstances(draw);
}

void MeshPainter::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second.owner.expired(); });
}

void MeshPainter::DrawShadowMap(const CameraPass& pass) {
    const int side = pass.shadowFrame.resolution;
    BindShadowMap(side);
    glViewport(0, 0, side, side);
    // A transparent draw may have left depth writes off, and `glClear` obeys that mask. It obeys
    // the scissor too, so the clear comes before the narrowing.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The outermost texels stay clear, and so everything beyond the map is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, side - 2, side - 2);
    Uniforms{_casterShader.Use({})}.Set("toShadow", pass.shadowFrame.toClip);
    for (const MeshDraw& draw : pass.shadowCasters)
        DrawInstances(draw);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::BindShadowMap(int resolution) {
    // Storage from `glTexStorage2D` cannot be resized, so another resolution needs a new texture,
    // and a new framebuffer to hold it.
    const bool made = std::exchange(_shadowResolution, resolution) != resolution;
    if (made)
        _shadowMap = GlObject::NewTexture();
    // The map keeps its unit to itself, but another device in the context may have bound its own there.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    if (made) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        // Reads then return the outcome of a depth comparison, which the linear filter blends
        // between neighbouring texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    // Later binds to the active unit would otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
    if (made) {
        _shadowFramebuffer = GlObject::NewFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
}

void MeshPainter::BindMesh(const Resource<Mesh>& mesh) {
    // A mesh not seen before gets an empty entry here, whose layout of 0 sends it on to the
    // upload.
    Copy& copy = _copies[mesh.get()];
    if (copy.layout != 0) {
        glBindVertexArray(copy.layout);
        return;
    }
    copy = {mesh, GlObject::NewVertexArray(), GlObject::NewBuffer(), GlObject::NewBuffer()};
    glBindVertexArray(copy.layout);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh->vertices).size_bytes(), mesh->vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding and the buffer behind each attribute, so it must be
    // bound first; later draws then need only bind it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh->indices).size_bytes(), mesh->indices.data(), GL_STATIC_DRAW);
    PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void MeshPainter::DrawInstances(const MeshDraw& draw) {
    BindMesh(draw.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // The four columns of the place, and then the colour.
    for (GLuint i = 0; i <= 4; ++i) {
        // The draw call takes no first instance, so the pointers start at it instead. They are set
        // anew for each draw, as draws of one mesh share its vertex array but may start elsewhere
        // in the buffer.
        const size_t offset = draw.firstInstance * sizeof(MeshInstance) + i * sizeof(Vector3);
        PointAttribute(FirstInstanceAttribute + i, i < 4 ? 3 : 4, GL_FLOAT, sizeof(MeshInstance), offset);
        glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }

    glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding on screen; without the switch, culling would remove the sides
    // that face the eye.
    glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(draw.firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(draw.instanceCount));
    ++_statistics.drawCalls;
    // Shadow casters count as well: 36 indices in 10 instances add 120.
    _statistics.triangles += static_cast<int>(draw.indexCount / 3 * draw.instanceCount);
}
