/*
 * Finds what lies at a screen point, and which controls a tap can reach. `Pick` asks the running
 * surfaces first and casts a ray at the running shapes only when none answers; `ControlAt` then
 * climbs from the object found to one that handles a press or a click. `Controls` goes the other
 * way: it gathers the rectangles of all targets, finds the control of each and tests points with
 * `ControlAt`, so its answers agree with what `Pick` finds.
 */
#include "platform/input/Picking.h"

#include "platform/core/Screen.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/Routing.h"
#include "platform/math/RectMath.h"
#include "platform/render/Camera.h"
#include "platform/scene/Running.h"

#include <array>

namespace {

SceneObject* PickSurface(Vector2 screenPoint) {
    // Compared from left to right, so a hit on the screen with order 0 beats one in the world with
    // order 5; the distance is negated to make nearer rank higher.
    const auto rank = [](const PickableSurface::Hit& hit) {
        return std::tuple(hit.onScreen, hit.order, -hit.distance);
    };
    std::optional<PickableSurface::Hit> best;
    for (const PickableSurface* surface : Running<PickableSurface>::All())
        if (const auto hit = surface->Pick(screenPoint); hit && (!best || rank(*hit) >= rank(*best)))
            best = hit;
    return best ? best->object : nullptr;
}

SceneObject* PickShape(const Camera& camera, Vector2 screenPoint) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    SceneObject* nearest = nullptr;
    // Shrinks to each nearer hit, so a shape at or beyond the far plane is never picked, and of
    // two at the same distance the first stays.
    float reach = camera.farClipPlane();
    for (const PickableShape* shape : Running<PickableShape>::All()) {
        if (!camera.SeesLayer(shape->pickedObject().layer()))
            continue;
        if (const std::optional<float> distance = shape->Raycast(ray); distance && *distance < reach) {
            reach = *distance;
            nearest = &shape->pickedObject();
        }
    }
    return nearest;
}

Rect ScreenRectOf(const Bounds& bounds, const Camera& camera) {
    // Each bit picks the min or max end of one axis: 5 is max x, min y, max z.
    const auto corner = [&](int bits) {
        return Vector2(
            camera.WorldToScreenPoint(glm::mix(bounds.min, bounds.max, glm::bvec3(bits & 1, bits & 2, bits & 4))));
    };
    return RectAround({corner(0), corner(1), corner(2), corner(3), corner(4), corner(5), corner(6), corner(7)});
}

std::vector<PickableSurface::Target> AllTargets() {
    std::vector<PickableSurface::Target> targets;
    for (const PickableSurface* surface : Running<PickableSurface>::All())
        surface->ListTargets(targets);
    if (const Handle<Camera> camera = Camera::Main())
        for (const PickableShape* shape : Running<PickableShape>::All())
            targets.push_back({&shape->pickedObject(), ScreenRectOf(shape->bounds(), *camera)});
    return targets;
}

SceneObject* ControlOf(SceneObject* picked) {
    return Routing::Nearest<IPointerDownHandler, IPointerClickHandler>(picked);
}

bool Responds(const SceneObject& control) {
    bool responds = false;
    const auto ask = [&](const IPointerHandler& handler) { responds |= handler.RespondsToInteraction(); };
    Routing::ForEachHandler<IPointerDownHandler>(control, ask);
    Routing::ForEachHandler<IPointerClickHandler>(control, ask);
    return responds;
}

/// Tries whole pixels from the middle of `rect` outwards, since something may cover a part of it.
std::optional<Vector2> FindTapPoint(const SceneObject& control, const Rect& rect) {
    // For a rectangle from (10, 20) of 100 by 40 the first try is (60, 40), the next (40, 40).
    constexpr std::array Fractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : Fractions)
        for (const float x : Fractions)
            if (const Vector2 point = glm::round(PointIn(rect, {x, y})); Picking::ControlAt(point) == &control)
                return point;
    return std::nullopt;
}

} // namespace

SceneObject* Picking::Pick(Vector2 screenPoint) {
    if (!ScreenRect().Contains(screenPoint))
        return nullptr;
    if (SceneObject* object = PickSurface(screenPoint))
        return object;
    const Handle<Camera> camera = Camera::Main();
    return camera ? PickShape(*camera, screenPoint) : nullptr;
}

SceneObject* Picking::ControlAt(Vector2 screenPoint) {
    return ControlOf(Pick(screenPoint));
}

std::vector<Picking::Control> Picking::Controls() {
    std::vector<Control> controls;
    for (const PickableSurface::Target& target : AllTargets()) {
        SceneObject* control = ControlOf(target.object);
        const Rect shown = target.rect.Intersection(ScreenRect());
        // Several targets can lead to one control. Only a control already added counts as listed,
        // so one whose first rectangle gave no point is tried again with its next.
        const bool listed = std::ranges::find(controls, Handle(control), &Control::object) != controls.end();
        if (!control || listed || shown.empty() || !Responds(*control))
            continue;
        if (const std::optional<Vector2> at = FindTapPoint(*control, shown))
            controls.push_back({control, *at});
    }
    return controls;
}

Rect Picking::ScreenRect() {
    return Rect::MinMax({}, Vector2(Screen::Instance().width, Screen::Instance().height));
}
