/*
 * Scrolls by changing the content's anchored position within the range that Travel computes from
 * the current sizes. A drag places the content from where it was grabbed, while OnFrame measures
 * its speed; once the drag ends, OnFrame hands that speed to Glide, which slows it down or springs
 * it back. The wheel and normalizedPosition move the content at once and clear the speed. The
 * thumbs are placed last in a frame, from the resulting position.
 */
#include "platform/canvas/ScrollView.h"

#include "platform/canvas/FlatTransform.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Placement.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/math/Smoothing.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(ScrollView);

namespace {

/// The part of a glide's speed that is left after a second.
constexpr float GlideRetention = 0.135f;
/// How long the content takes to come most of the way back from beyond an end.
constexpr float SpringSeconds = 0.125f;
/// How much of a pull beyond the end the content follows at first.
constexpr float Give = 0.55f;
/// How quickly the measured speed follows the pointer's, per second.
constexpr float SpeedTracking = 20;
/// In canvas units: below these the content comes to rest, so that frames stop being drawn.
constexpr float RestSpeed = 8, RestDistance = 0.5f, RoundingError = 0.01f;
// How far one notch of the wheel moves the content, in canvas units.
constexpr float UnitsPerNotch = 144;
/// As a part of its track.
constexpr float ShortestThumb = 0.1f;

Rect ViewportOf(const RectTransform& content) {
    // The content must have a parent, and that parent must be an element.
    return RectTransform::Of(*content.parent()).rect();
}

} // namespace

Rect ScrollView::Travel() const {
    const Rect viewport = ViewportOf(*content);
    // Measured in the parent's space, so a scaled or turned content counts with the room it really
    // takes up.
    const Rect bounds = FlatTransform(content->localToParent()).Bounds(content->rect());
    const Vector2 spare = viewport.size() - bounds.size();
    // Content that fits rests where its pivot says.
    const Vector2 highest =
        content->anchoredPosition() + viewport.min() - bounds.min() + glm::max(spare, 0.0f) * content->pivot();
    // At the highest position the bottom left edges meet, at the lowest the top right ones. A
    // viewport of 100 and content of 300 leave a range of 200; content that fits has a range of 0,
    // a single resting place.
    return Rect::MinMax(highest + glm::min(spare, 0.0f), highest);
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    const Rect travel = Travel();
    // Signed, and 0 within the range and on axes that may not move, so subtracting it brings a
    // position back to the nearest end.
    return (position - glm::clamp(position, travel.min(), travel.max())) * MovableAxes();
}

Vector2 ScrollView::InViewSpace(Vector2 screenPoint) const {
    return FlatTransform(content->parent()->localToWorld()).Undo(screenPoint).value_or(Vector2(0));
}

Vector2 ScrollView::normalizedPosition() const {
    const Rect travel = Travel();
    const Vector2 position = content->anchoredPosition();
    // Runs from the maximum to the minimum, because content moved down and left shows its top
    // right.
    return {InverseLerp(travel.max().x, travel.x, position.x), InverseLerp(travel.max().y, travel.y, position.y)};
}

void ScrollView::normalizedPosition(Vector2 value) {
    // Travel depends on the content's size, so layout has to be up to date before the position is
    // worked out.
    Layout::Rebuild(*content);
    content->anchoredPosition(glm::mix(content->anchoredPosition(), PointIn(Travel(), 1.0f - value), MovableAxes()));
    _velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = {};
    // Taking off the event's own movement gives the point where the pointer was before it, so the
    // first OnDrag includes that stretch.
    _grabPoint = InViewSpace(event.position - event.delta);
    _grabPosition = _lastPosition = content->anchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Being disabled ends a drag, and moves that still arrive are ignored until the next begin.
    if (!_dragging)
        return;
    // Reckoned from the grab rather than the last event, so the resistance below is applied once
    // to the full pull and does not build up.
    const Vector2 pulled = _grabPosition + (InViewSpace(event.position) - _grabPoint) * MovableAxes();
    const Vector2 beyond = Overshoot(pulled);
    // The further the pull, the less it yields, and it never reaches the viewport's size: with a
    // viewport of 100, a pull of 100 beyond the end moves the content about 35. The floor of 1
    // avoids a division by zero.
    const Vector2 followed =
        beyond * Give / (1.0f + glm::abs(beyond) * Give / glm::max(ViewportOf(*content).size(), 1.0f));
    content->anchoredPosition(pulled - beyond + followed);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    // A plain wheel also moves a list that only goes sideways.
    const Vector2 notches = vertical ? event.wheel : Vector2(event.wheel.x - event.wheel.y, 0);
    const Vector2 moved = content->anchoredPosition() - notches * UnitsPerNotch * MovableAxes();
    // The wheel stops dead at the ends, without the give of a drag.
    content->anchoredPosition(moved - Overshoot(moved));
    _velocity = {};
}

void ScrollView::OnFrame() {
    const float seconds = Time::Instance().unscaledDeltaTime;
    // The speed below divides by the time, so a frame without any is skipped.
    if (!content || seconds <= 0)
        return;
    if (_dragging) {
        const Vector2 moved = content->anchoredPosition() - std::exchange(_lastPosition, content->anchoredPosition());
        // At 60 frames a second each frame closes a third of the gap to the latest speed. This
        // evens out jerky input, and a pointer held still before release lets the speed die down.
        _velocity = Lerp(_velocity, moved / seconds, seconds * SpeedTracking);
    } else {
        Glide(seconds);
    }
    PlaceThumb(horizontalThumb.get(), AxisX);
    PlaceThumb(verticalThumb.get(), AxisY);
}

void ScrollView::Glide(float seconds) {
    Vector2 position = content->anchoredPosition();
    const Vector2 beyond = Overshoot(position);
    for (const int axis : {AxisX, AxisY}) {
        float& speed = _velocity[axis];
        // Beyond an end the spring goes first, and takes over whatever speed the glide had.
        if (std::abs(beyond[axis]) > RestDistance) {
            position[axis] =
                SmoothTowards(position[axis], position[axis] - beyond[axis], speed, SpringSeconds, seconds);
        } else if (std::abs(speed) > RestSpeed) {
            // The power makes the slowing independent of the frame rate: a speed of 1000 is down
            // to 135 after a second, however many frames that took.
            speed *= std::pow(GlideRetention, seconds);
            position[axis] += speed * seconds;
        } else {
            speed = 0;
            // Closes the last small gap to the end, but leaves differences of rounding alone, so a
            // resting content keeps exactly the same position.
            position[axis] -= std::abs(beyond[axis]) > RoundingError ? beyond[axis] : 0;
        }
    }
    content->anchoredPosition(position);
}

void ScrollView::PlaceThumb(RectTransform* thumb, int axis) const {
    if (!thumb)
        return;
    const float hidden = Travel().size()[axis];
    thumb->gameObject().SetActive(hidden > RestDistance);
    if (hidden <= RestDistance)
        return;
    const float shown = ViewportOf(*content).size()[axis];
    // A viewport of 100 over content of 400 hides 300, so the thumb takes 0.25 of its track; over
    // content of 2000 it would take 0.05 and is held at 0.1.
    const float length = std::max(shown / (shown + hidden), ShortestThumb);
    Vector2 min = thumb->anchorMin(), max = thumb->anchorMax();
    // Scaled by the free part of the track, so that at 1 a thumb of 0.25 runs from 0.75 to 1.
    min[axis] = normalizedPosition()[axis] * (1 - length);
    max[axis] = min[axis] + length;
    thumb->anchorMin(min);
    thumb->anchorMax(max);
}

void ScrollView::OnDisabled() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::Bind(Fields& fields) {
    BIND(horizontal, vertical);
    fields("Content", content);
    fields("HorizontalThumb", horizontalThumb);
    fields("VerticalThumb", verticalThumb);
}
