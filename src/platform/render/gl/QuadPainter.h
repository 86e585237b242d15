#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/TextureStore.h"

/// Draws the batches of a `QuadList` into the bound target.
class QuadPainter {
public:
    QuadPainter(TextureStore& textures, Graphics::Statistics& statistics);

    /// Comes before the list's batches are drawn.
    void Upload(const QuadList& quads);
    void Draw(const QuadList::Batch& batch, const Matrix4& toClip);

private:
    struct Corner {
        Quad::Corner corner;
        /// A glyph's edge and softness; then 1 for a sprite, -1 for a glyph and 0 for neither.
        Vector3 ink;
    };

    TextureStore& _textures;
    Graphics::Statistics& _statistics;
    Shader _shader;
    GlObject _layout = GlObject::NewVertexArray();
    GlObject _cornerBuffer = GlObject::NewBuffer(), _indexBuffer = GlObject::NewBuffer();
    std::vector<Corner> _corners;
    std::vector<uint32_t> _indices;
};
