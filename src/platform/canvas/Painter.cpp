/*
 * Turns each rectangle a graphic asks for into a quad, first dropping what Shows finds to be empty
 * or wholly outside the clip. Faded then scales the colour's alpha and Placed moves the corners
 * from the element's space to that of the list, in which the clip is also given.
 */
#include "platform/canvas/Painter.h"

Painter::Painter(QuadList& quads, const FlatTransform& place, float alpha, std::optional<Rect> clip)
    : _quads(quads), _place(place), _alpha(alpha), _clip(clip) {
    // The list needs the clip too, for quads that straddle its edge, which Shows lets through
    // whole.
    quads.Clip(clip);
}

void Painter::Add(const Rect& place, const Rect& uv, Color color, const Resource<Texture>& texture,
                  const Rect& opaquePart, float reach) {
    if (Shows(place))
        _quads.Add(Placed(Quad::Upright(place, uv, Faded(color))), texture, opaquePart, reach);
}

void Painter::AddTriangle(const Rect& place, const Rect& uv, const std::array<Vector2, 3>& fractions, Color color,
                          const Resource<Texture>& texture) {
    // The same fractions pick the point in both rectangles, so the picture stays where Add would
    // show it. The third corner is given twice, which folds the quad into a triangle.
    const auto corner = [&](Vector2 at) { return Quad::Corner{PointIn(place, at), PointIn(uv, at), Faded(color)}; };
    if (Shows(place))
        _quads.Add(Placed({{corner(fractions[0]), corner(fractions[1]), corner(fractions[2]), corner(fractions[2])}}),
                   texture);
}

void Painter::AddGlyph(const Rect& place, const Rect& uv, Color color, const Resource<Texture>& field,
                       const GlyphStyle& style) {
    if (Shows(place))
        _quads.AddGlyph(Placed(Quad::Upright(place, uv, Faded(color))), field, style);
}

bool Painter::Shows(const Rect& place) const {
    // Bounds is upright, so a turned rectangle can pass although just its bounds touch the clip.
    return !place.empty() && !(_clip && _clip->Intersection(_place.Bounds(place)).empty());
}

Color32 Painter::Faded(Color color) const {
    color.a *= _alpha;
    return Color32::From(color);
}

Quad Painter::Placed(Quad quad) const {
    for (Quad::Corner& corner : quad.corners)
        corner.position = _place(corner.position);
    return quad;
}
