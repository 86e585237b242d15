#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/InkRuns.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/gl/TextureStore.h"

/// Draws the batches of a `QuadList` into the bound target.
class QuadPainter {
public:
    /// `splitsInks` draws the sprites, the glyphs and the wide quads of one colour of a batch apart, as a renderer that
    /// shades pixels on the CPU then spares each pixel the textures that it does not need; a GPU draws a batch in one
    /// call.
    QuadPainter(TextureStore& textures, Graphics::Statistics& statistics, bool splitsInks);

    /// Comes before the list's batches are drawn.
    void Upload(const QuadList& quads);
    /// Returns the draw calls issued.
    int Draw(const QuadList::Batch& batch, const Matrix4& toClip);

private:
    /// Draws items whose indices start at `offset` in the bound index buffer with the program that has the textures.
    void DrawItems(bool sprites, bool glyphs, const Matrix4& toClip, uint32_t count, size_t offset);
    /// Sorts the batch's items into `_runs`, and has the order drawn in `_orderBuffer` unless it is the one given.
    void Sort(const QuadList::Batch& batch, const Matrix4& toClip);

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

    bool _splitsInks;
    InkRuns _runs;
    std::vector<InkRuns::Ink> _inks;
    std::vector<Rect> _bounds;
    GlObject _orderBuffer = GlObject::NewBuffer();
    std::vector<uint32_t> _ordered;
    /// What `_runs` and `_orderBuffer` hold: the batch, its transform, the upload that it came from and what of the
    /// viewport its items may touch.
    struct Sorted {
        uint32_t upload = 0, first = 0, count = 0;
        Matrix4 toClip{0};
        Vector2Int viewport;
        Rect reach;

        bool operator==(const Sorted&) const = default;
    } _sorted;
    uint32_t _uploads = 0;
};
