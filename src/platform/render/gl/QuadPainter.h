#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/TextureStore.h"

#include <limits>

/// Draws the batches of a `QuadList` into the bound target.
class QuadPainter {
public:
    QuadPainter(TextureStore& textures, Graphics::Statistics& statistics);

    /// Comes before the list's batches are drawn.
    void Upload(const QuadList& quads);
    /// Draws a batch, and returns the draw calls that took. An item of at least `ownCallArea`, in the list's units
    /// squared and within the batch's clip, that needs less of the shader than the rest, as a plain dimmer needs no
    /// texture, takes a call of its own with a shader that does only what it needs: a software rasteriser pays for
    /// every step of a shader at every pixel, whatever the item there needs of it.
    int Draw(const QuadList::Batch& batch, const Matrix4& toClip,
             float ownCallArea = std::numeric_limits<float>::infinity());

private:
    /// What an item needs of the shader: the sprite texture, the glyph field, or neither.
    enum Needs : uint8_t { Tint = 0, Sprite = 1, Field = 2 };

    /// Draws the items from `first` to `last` with the shader that the needs of all of them call for.
    int DrawRun(const QuadList::Batch& batch, uint32_t first, uint32_t last, const Matrix4& toClip);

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
    /// Of each item uploaded: what it needs, and its area within its batch's clip.
    std::vector<uint8_t> _needs;
    std::vector<float> _areas;
};
