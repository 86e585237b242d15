#pragma once

#include "platform/canvas/RectTransform.h"
#include "platform/input/PointerHandlers.h"

/// Moves `content`, a child, by drag and wheel. It glides on after a flick and springs back from beyond its ends.
/// The element needs a graphic to catch the pointer, and a `RectClip`.
class ScrollView final : public Script, public IDragHandler, public IWheelHandler {
public:
    Handle<RectTransform> content;
    /// Optional. Each spans the visible part of its parent's length, and is inactive while all the content shows.
    Handle<RectTransform> horizontalThumb, verticalThumb;
    /// The axes that the pointer may move.
    bool horizontal = false, vertical = true;

    /// (0, 0) shows the content's bottom left corner, and (1, 1) its top right. Setting it lays out and stops a glide.
    Vector2 normalizedPosition() const;
    void normalizedPosition(Vector2 value);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

private:
    void OnFrame() override;
    void OnDisabled() override;

    /// The anchored positions at which the content is within its ends.
    Rect Travel() const;
    Vector2 Overshoot(Vector2 position) const;
    Vector2 MovableAxes() const { return {horizontal, vertical}; }
    Vector2 InViewSpace(Vector2 screenPoint) const;
    void Glide(float seconds);
    void PlaceThumb(RectTransform* thumb, int axis) const;

    Vector2 _velocity, _grabPoint, _grabPosition, _lastPosition;
    bool _dragging = false;
};
