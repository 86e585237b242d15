/*
 * Draws a tree of elements as quads in the world and translates between screen points and the
 * canvas's plane for picking. ElementWalk does the walking for painting, picking and listing
 * alike. Pick and ListTargets ask isSeen first, which also establishes that there is a main camera
 * for the conversions that follow.
 */
#include "platform/canvas/WorldCanvas.h"

#include "platform/canvas/ElementWalk.h"
#include "platform/render/Camera.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(WorldCanvas);

void WorldCanvas::Fill(QuadList& quads) {
    ElementWalk(*this).Paint(quads);
}

std::optional<PickableSurface::Hit> WorldCanvas::Pick(Vector2 screenPoint) const {
    if (!isSeen())
        return std::nullopt;
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane{transform().position(), transform().forward()}.Raycast(ray);
    if (!distance)
        return std::nullopt;
    // Elements are tested in the canvas's own space, so the point where the ray meets the plane is
    // converted first.
    SceneObject* object = ElementWalk(*this).Pick(transform().InverseTransformPoint(ray.GetPoint(*distance)));
    return object ? std::optional(Hit{object, false, sortingOrder(), *distance}) : std::nullopt;
}

void WorldCanvas::ListTargets(std::vector<Target>& targets) const {
    if (!isSeen())
        return;
    // The list may already hold other entries, so only those added here are converted to screen
    // space.
    const size_t first = targets.size();
    ElementWalk(*this).ListTargets(targets);
    for (Target& target : std::span(targets).subspan(first))
        target.rect = ToScreen(target.rect);
}

bool WorldCanvas::isSeen() const {
    const Handle<Camera> camera = Camera::Main();
    // Depth is judged at the canvas's origin alone, not at its corners.
    return camera && camera->SeesLayer(gameObject().layer()) &&
           camera->WorldToScreenPoint(transform().position()).z > camera->nearClipPlane();
}

Rect WorldCanvas::ToScreen(const Rect& local) const {
    return RectAround(local, [&](Vector2 corner) {
        return Vector2(Camera::Main()->WorldToScreenPoint(transform().TransformPoint({corner, 0})));
    });
}

void WorldCanvas::OnEnabled() {
    RectTransform::Of(*this); // Fails here, once, rather than in every frame.
    QuadRenderer::OnEnabled();
    Running<WorldCanvas>::Join(*this);
    Running<PickableSurface>::Join(*this);
}

void WorldCanvas::OnDisabled() {
    Running<PickableSurface>::Leave(*this);
    Running<WorldCanvas>::Leave(*this);
    QuadRenderer::OnDisabled();
}
