#include "platform/canvas/Image.h"

#include "platform/canvas/Painter.h"
#include "platform/math/Scalar.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(Image);
BINDABLE_ENUM(Image::Fill, Right, Left, Up, Down, Clockwise);

namespace {

/// The part of the unit square that a straight fill shows.
Rect FilledPart(Image::Fill fill, float amount) {
    switch (fill) {
    case Image::Fill::Left:
        return {1 - amount, 0, amount, 1};
    case Image::Fill::Up:
        return {0, 0, 1, amount};
    case Image::Fill::Down:
        return {0, 1 - amount, 1, amount};
    default:
        return {0, 0, amount, 1};
    }
}

/// What of `part` of the unit square lies within `inner`, in fractions of `part`; empty when nothing does.
Rect WithinPart(const Rect& inner, const Rect& part) {
    const Rect shared = inner.Intersection(part);
    if (shared.empty())
        return {};
    return Rect::MinMax((shared.min() - part.min()) / part.size(), (shared.max() - part.min()) / part.size());
}

/// Where a hand that has made `turns` clockwise from the top meets the edge of the unit square.
Vector2 DialPoint(float turns) {
    const Vector2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void PaintDial(Painter& painter, const Rect& place, const Sprite& sprite, float amount, Color color) {
    constexpr float Octant = 0.125f;
    for (float from = 0; from < amount; from += Octant)
        painter.AddTriangle(place, sprite.uv,
                            {Vector2(0.5f), DialPoint(from), DialPoint(std::min(from + Octant, amount))}, color,
                            sprite.texture());
}

/// The four places at which the slices of `rect` meet, along both axes.
std::array<Vector2, 4> SliceStops(const Rect& rect, const Padding& border, Vector2 scale) {
    return {rect.min(), rect.min() + border.low() * scale, rect.max() - border.high() * scale, rect.max()};
}

/// The scale at which the border keeps its shape in a rectangle of `size`.
float FittedBorderScale(const Sprite& sprite, Vector2 size, float scale) {
    const Vector2 border = sprite.border.total();
    for (const int axis : {AxisX, AxisY})
        if (border[axis] == 0)
            scale *= size[axis] / sprite.size[axis];
    for (const int axis : {AxisX, AxisY})
        if (border[axis] > 0)
            scale = std::min(scale, size[axis] / border[axis]);
    return scale;
}

/// The opaque part of a sliced sprite, less two texels on each side within the sprite: a slice is stretched apart
/// from its neighbour, so filtering at its edge blends the texels beyond, which must be opaque too.
Rect OpaqueWithinSlices(const Sprite& sprite) {
    const Rect& part = sprite.opaquePart;
    if (part.empty())
        return {};
    constexpr float Blended = 2;
    const Vector2 margin = Blended / sprite.size;
    const Vector2 low = glm::mix(part.min(), part.min() + margin, glm::greaterThan(part.min(), Vector2(0))),
                  high = glm::mix(part.max(), part.max() - margin, glm::lessThan(part.max(), Vector2(1)));
    return glm::all(glm::lessThan(low, high)) ? Rect::MinMax(low, high) : Rect();
}

void PaintSlices(Painter& painter, const Rect& place, const Sprite& sprite, float borderScale, Color color) {
    borderScale = FittedBorderScale(sprite, place.size(), borderScale);
    const auto places = SliceStops(place, sprite.border, Vector2(borderScale));
    const auto uvs = SliceStops(sprite.uv, sprite.border, sprite.uv.size() / sprite.size);
    const auto parts = SliceStops(QuadList::Whole, sprite.border, 1.0f / sprite.size);
    const Rect opaque = OpaqueWithinSlices(sprite);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vector2, 4>& stops) {
                return Rect::MinMax({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y});
            };
            painter.Add(slice(places), slice(uvs), color, sprite.texture(), WithinPart(opaque, slice(parts)));
        }
    }
}

} // namespace

void Image::fillAmount(float value) {
    _fillAmount = Clamp01(value);
}

void Image::SetNativeSize() {
    if (_sprite)
        rectTransform().FixSize(_sprite->size);
}

float Image::PreferredLength(int axis) const {
    return _sprite && !_sprite->isSliced() ? _sprite->size[axis] : 0;
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    const Rect place = Fitted(rect);
    const Rect part = FilledPart(fill, _fillAmount);
    if (place.empty() || part.empty())
        return;
    if (!_sprite)
        painter.Add(PartOf(place, part), {}, color(), nullptr);
    else if (fill == Fill::Clockwise && _fillAmount < 1)
        PaintDial(painter, place, *_sprite, _fillAmount, color());
    else if (_sprite->isSliced())
        PaintSlices(painter, PartOf(place, part), *_sprite, borderScale, color());
    else
        painter.Add(PartOf(place, part), PartOf(_sprite->uv, part), color(), _sprite->texture(),
                    WithinPart(_sprite->opaquePart, part),
                    part == QuadList::Whole ? _sprite->reach : QuadList::Unbounded);
}

Rect Image::Fitted(const Rect& rect) const {
    if (!preserveAspect || !_sprite)
        return rect;
    const Vector2 ratio = rect.size() / _sprite->size;
    return AlignedIn(rect, _sprite->size * std::min(ratio.x, ratio.y), Vector2(0.5f));
}

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    BIND(_sprite, fill, _fillAmount, preserveAspect, borderScale);
    fillAmount(_fillAmount);
}
