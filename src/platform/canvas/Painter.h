#pragma once

#include "platform/canvas/FlatTransform.h"
#include "platform/render/QuadList.h"

/// Takes one graphic's quads, in its element's space, and adds them placed, faded and clipped.
class Painter {
public:
    Painter(QuadList& quads, const FlatTransform& place, float alpha, std::optional<Rect> clip);

    /// A null `texture` gives the plain colour. Every pixel of the `opaquePart` of `uv`, in fractions of it, is opaque,
    /// and what shows of it lies within its `reach` (see `QuadList::Item`).
    void Add(const Rect& place, const Rect& uv, Color color, const Resource<Texture>& texture,
             const Rect& opaquePart = {}, float reach = QuadList::Unbounded);
    /// Of that, only the triangle between three points, given as fractions of both rectangles.
    void AddTriangle(const Rect& place, const Rect& uv, const std::array<Vector2, 3>& fractions, Color color,
                     const Resource<Texture>& texture);
    void AddGlyph(const Rect& place, const Rect& uv, Color color, const Resource<Texture>& field,
                  const GlyphStyle& style);

private:
    bool Shows(const Rect& place) const;
    Color32 Faded(Color color) const;
    Quad Placed(Quad quad) const;

    QuadList& _quads;
    FlatTransform _place;
    float _alpha;
    std::optional<Rect> _clip;
};
