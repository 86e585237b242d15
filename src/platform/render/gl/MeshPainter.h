#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/MeshShaders.h"
#include "platform/render/gl/TextureStore.h"

/// Draws the meshes of a pass, and keeps the context's copies of them.
class MeshPainter {
public:
    MeshPainter(TextureStore& textures, Graphics::Statistics& statistics)
        : _textures(textures), _statistics(statistics) {}

    /// Uploads the instances and draws the shadow map. It comes before the pass's target is bound.
    void Prepare(const CameraPass& pass);
    void Draw(const CameraPass& pass, const MeshDraw& draw);

    /// Drops the copies of meshes that are gone. Call it before each drawing, since addresses are used again.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<const Mesh> owner;
        GlObject layout, vertices, indices;
    };

    void DrawShadowMap(const CameraPass& pass);
    void BindShadowMap(int resolution);
    void BindMesh(const Resource<Mesh>& mesh);
    void DrawInstances(const MeshDraw& draw);

    TextureStore& _textures;
    Graphics::Statistics& _statistics;
    Shader _surfaceShader = MakeSurfaceShader(), _casterShader = MakeCasterShader();
    std::unordered_map<const Mesh*, Copy> _copies;
    GlObject _instances = GlObject::NewBuffer();
    GlObject _shadowMap, _shadowFramebuffer;
    int _shadowResolution = 0;
    /// The program that has the present pass's uniforms.
    uint32_t _primedProgram = 0;
};
