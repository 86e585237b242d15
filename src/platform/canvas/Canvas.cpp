/*
 * Fits a root canvas to the screen and offers its elements to the pointer. Painting order and
 * picking within the canvas are left to `ElementWalk`; the canvas adds its sorting order to a hit.
 * While enabled it is listed both as a `Canvas` and as a `PickableSurface`, and it leaves the two
 * lists in reverse order.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/ElementWalk.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(Canvas);

bool Canvas::isRoot() const {
    for (auto* above = RectTransform::From(transform().parent()); above; above = RectTransform::From(above->parent()))
        if (above->parts().canvas)
            return false;
    return true;
}

void Canvas::FitToScreen() {
    const Handle<CanvasScaler> scaler = gameObject().Get<CanvasScaler>();
    if (!scaler || !isRoot())
        return;
    const float scale = scaler->scaleFactor();
    const Rect screen = Picking::ScreenRect();
    RectTransform& element = rectTransform();
    // The size is divided by the scale that is applied next, so the product is the screen: 2160 by
    // 4800 at a scale of 2 gives an element of 1080 by 2400.
    element.FixSize(screen.size() / scale);
    element.localScale(Vector3(scale));
    element.localPosition({PointIn(screen, element.pivot()), 0});
}

std::optional<PickableSurface::Hit> Canvas::Pick(Vector2 screenPoint) const {
    SceneObject* object = ElementWalk(*this).Pick(screenPoint);
    return object ? std::optional(Hit{.object = object, .order = _sortingOrder}) : std::nullopt;
}

void Canvas::ListTargets(std::vector<Target>& targets) const {
    ElementWalk(*this).ListTargets(targets);
}

void Canvas::Bind(Fields& fields) {
    BIND(_sortingOrder);
}

void Canvas::OnEnabled() {
    ElementPart::OnEnabled();
    Running<Canvas>::Join(*this);
    Running<PickableSurface>::Join(*this);
    FitToScreen();
}

void Canvas::OnDisabled() {
    Running<PickableSurface>::Leave(*this);
    Running<Canvas>::Leave(*this);
    ElementPart::OnDisabled();
}
