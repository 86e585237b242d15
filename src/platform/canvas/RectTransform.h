#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/SceneObject.h"

class Canvas;
class CanvasGroup;
class ContentFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectClip;

/// The transform of a canvas element, `<Element>` in a template: a rectangle tied to its parent's by two anchors.
/// Offsets and sizes are canvas units; on a screen canvas, `position()` is in screen pixels.
class RectTransform final : public Transform {
public:
    /// The running scripts that layout, drawing and picking look for; each enters itself through `ElementPart`.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        RectClip* clip = nullptr;
        Graphic* graphic = nullptr;
        LayoutElement* layoutElement = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        ContentFitter* fitter = nullptr;
    };

    /// `transform` as an element's; null when it is none.
    static RectTransform* From(Transform* transform);
    /// The transform of the element that `script` is on; it is an error when the object is no element.
    static RectTransform& Of(const Script& script);

    /// Fractions of the parent's rectangle, also outside 0..1.
    Vector2 anchorMin() const { return _anchorMin; }
    void anchorMin(Vector2 value) { _anchorMin = value; }
    Vector2 anchorMax() const { return _anchorMax; }
    void anchorMax(Vector2 value) { _anchorMax = value; }
    /// The fraction of its own rectangle at which it is placed, turned and scaled.
    Vector2 pivot() const { return _pivot; }
    void pivot(Vector2 value) { _pivot = value; }
    /// From the same fraction between the anchors to the pivot.
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void anchoredPosition(Vector2 value) { _anchoredPosition = value; }
    /// Its size less the distance between the anchors.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(Vector2 value) { _askedSize = _sizeDelta = value; }

    /// From each anchor to the matching corner. Setting one leaves the other corner where it is.
    Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void offsetMin(Vector2 value) { SetOffsets(value, offsetMax()); }
    Vector2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void offsetMax(Vector2 value) { SetOffsets(offsetMin(), value); }

    /// In its own space, where the pivot is the origin.
    Rect rect() const;
    /// The upright rectangle around it in the world: screen pixels on a screen canvas.
    Rect worldRect() const;
    /// Gives it a fixed size, around its pivot, whatever its anchors were.
    void FixSize(Vector2 size);
    /// Stretches it over its parent.
    void Stretch();

    Vector3 localPosition() const override;
    void localPosition(Vector3 value) override;

    /// For layout: the size that a template or code last gave it, which layout does not overwrite; 0 for none.
    Vector2 askedSize() const { return _askedSize; }
    /// For layout: sets the length along `axis`.
    void Resize(int axis, float length);
    /// For layout: spans `length` from `start`, which is measured from the parent's bottom left corner.
    void Span(int axis, float start, float length);

    /// Calls `visit` with each child that is an active element.
    template <class Visit>
    void ForEachActiveChild(Visit visit) const {
        for (Transform* child : children())
            if (RectTransform* element = From(child); element && element->gameObject().activeSelf())
                visit(*element);
    }

    Parts& parts() { return _parts; }
    const Parts& parts() const { return _parts; }

    /// docs/canvas.md lists the fields.
    void Bind(Fields& fields) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    Vector2 _anchoredPosition, _sizeDelta, _askedSize;
    Parts _parts;
};
