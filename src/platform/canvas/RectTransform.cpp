/*
 * Keeps a rectangle as anchors, pivot, anchored position and size delta, and works out its actual
 * size and place on demand from the parent's rectangle, up the chain of elements. A resized parent
 * therefore carries its children along without any update. Bind derives these values from a
 * template's simpler fields, while Resize and Span let layout change them without touching the
 * asked size.
 */
#include "platform/canvas/RectTransform.h"

#include "platform/canvas/FlatTransform.h"
#include "platform/canvas/Placement.h"
#include "platform/core/Error.h"
#include "platform/scene/ScriptFields.h"

REGISTER_PLACEMENT(Element, RectTransform);

namespace {

/// The `anchor` of a template: a place in the parent, or "stretch", which says aloud what leaving out the size does.
struct AnchorPreset : Alignment {};

} // namespace

template <>
struct ValueReader<AnchorPreset> {
    static void Read(const Value& value, AnchorPreset& target, const Fields& fields) {
        // "stretch" leaves the fraction at its default of one half, which Bind then uses as the
        // pivot.
        if (value.text() != "stretch")
            ValueReader<Alignment>::Read(value, target, fields);
    }
};

RectTransform* RectTransform::From(Transform* transform) {
    // The class is final, so an equal typeid is enough for the cast.
    return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

RectTransform& RectTransform::Of(const Script& script) {
    RectTransform* element = From(&script.transform());
    if (!element)
        Fail("\"{}\" has a script that needs an Element", script.gameObject().path());
    return *element;
}

Rect RectTransform::rect() const {
    // A parent 200 wide, anchors 0 and 1 and a size delta of -40 give a width of 160; with the
    // pivot at 0.5 it runs from -80 to 80.
    return AlignedIn({}, ParentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta, _pivot);
}

Rect RectTransform::worldRect() const {
    return FlatTransform(localToWorld()).Bounds(rect());
}

void RectTransform::FixSize(Vector2 size) {
    // Both anchors move to the point between them that the pivot picks, which is the old
    // AnchorPoint, so the pivot stays where it was.
    _anchorMin = _anchorMax = glm::mix(_anchorMin, _anchorMax, _pivot);
    sizeDelta(size);
}

void RectTransform::Stretch() {
    _anchorMin = _anchoredPosition = _sizeDelta = _askedSize = Vector2(0);
    _anchorMax = Vector2(1);
}

Vector3 RectTransform::localPosition() const {
    return {AnchorPoint() + _anchoredPosition, Transform::localPosition().z};
}

void RectTransform::localPosition(Vector3 value) {
    // The base keeps the depth; x and y are kept as a distance from the anchor point, which the
    // getter adds back.
    Transform::localPosition(value);
    _anchoredPosition = Vector2(value) - AnchorPoint();
}

void RectTransform::Resize(int axis, float length) {
    // Written to the field, since the sizeDelta setter would also replace the asked size. With a
    // parent of 200 and anchors 0.25 and 0.75, a length of 130 stores 30.
    _sizeDelta[axis] = length - ParentRect().size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
}

void RectTransform::Span(int axis, float start, float length) {
    _anchorMin[axis] = _anchorMax[axis] = 0;
    // With both anchors at 0, a start of 10, a length of 40 and a pivot of 0.5 put the pivot at
    // 30.
    _anchoredPosition[axis] = start + length * _pivot[axis];
    _sizeDelta[axis] = length;
}

void RectTransform::Bind(Fields& fields) {
    AnchorPreset anchor;
    std::optional<Vector2> size;
    std::optional<float> width, height;
    Padding margin;
    Offset position;
    Quaternion rotation;
    Vector3 scale(1);
    BIND(anchor, size, width, height, margin, position, rotation, scale);

    const glm::bvec2 sized(size || width, size || height);
    const Vector2 both = size.value_or(Vector2(0));
    _askedSize = {width.value_or(both.x), height.value_or(both.y)};
    // Decided for each axis: one with a size has both anchors at the chosen place, one without
    // spans the parent from 0 to 1.
    _anchorMin = glm::mix(Vector2(0), anchor.fraction, sized);
    _anchorMax = glm::mix(Vector2(1), anchor.fraction, sized);
    _pivot = anchor.fraction;
    // The derived values serve as defaults that a template may override, so what follows must look
    // at the anchors again rather than at `sized`.
    BIND(_anchorMin, _anchorMax, _pivot);

    const glm::bvec2 stretched = glm::notEqual(_anchorMin, _anchorMax);
    _sizeDelta = _askedSize - margin.total() * Vector2(stretched);
    // On a stretched axis the pivot weighs the margins so that each edge ends up inset by its own:
    // left 10 and right 30 with a pivot of 0.5 give a size delta of -40 and a position of -10,
    // hence offsets of 10 and -30. On a fixed axis the anchor weighs them instead: at the left the
    // element moves by 10, at the right by -30.
    _anchoredPosition =
        Vector2(position.value) + glm::mix(margin.low(), -margin.high(), glm::mix(anchor.fraction, _pivot, stretched));
    // Calls the base for the depth; the override would recompute the anchored position and lose
    // the margins.
    Transform::localPosition(position.value);
    localRotation(rotation);
    localScale(scale);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* above = From(parent());
    // Without an element above, the size is the size delta alone.
    return above ? above->rect() : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    return PointIn(ParentRect(), glm::mix(_anchorMin, _anchorMax, _pivot));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // The inverse of the offset getters: offsets 10 and -30 with a pivot of 0.5 give a delta of
    // -40 and a position of -10.
    _anchoredPosition = min + _sizeDelta * _pivot;
}
