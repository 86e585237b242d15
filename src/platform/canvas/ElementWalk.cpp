/*
 * Draws, picks and lists the graphics of one canvas through a single traversal, ForEachGraphic,
 * which hands each graphic the matrix, alpha, pointer flag and clip gathered on the way down to
 * it. The constructors set the starting state, and TakeGroup folds a CanvasGroup into it. Descend
 * passes over a nested canvas, which therefore needs a walk of its own.
 */
#include "platform/canvas/ElementWalk.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Painter.h"
#include "platform/canvas/WorldCanvas.h"
#include "platform/math/Scalar.h"

Rect ElementWalk::State::Shown(const Rect& local) const {
    const Rect bounds = FlatTransform(toWalk).Bounds(local);
    return clip ? bounds.Intersection(*clip) : bounds;
}

ElementWalk::ElementWalk(const Canvas& canvas) : _root(canvas.rectTransform()), _start{.toWalk = _root.localToWorld()} {
    // Descend takes the root's own group, so this starts at the parent. Through it, a canvas
    // nested under a faded group fades as well.
    for (auto* above = RectTransform::From(_root.parent()); above; above = RectTransform::From(above->parent()))
        TakeGroup(*above, _start);
}

ElementWalk::ElementWalk(const WorldCanvas& canvas) : _root(RectTransform::Of(canvas)) {}

void ElementWalk::TakeGroup(const RectTransform& element, State& state) {
    if (const CanvasGroup* group = element.parts().group) {
        state.alpha *= Clamp01(group->alpha());
        state.takesPointer &= group->blocksRaycasts();
    }
}

void ElementWalk::Paint(QuadList& quads) const {
    ForEachGraphic([&](const Graphic& graphic, const State& state) {
        if (state.alpha * graphic.alpha() <= 0)
            return;
        Painter painter(quads, FlatTransform(state.toWalk), state.alpha, state.clip);
        graphic.Paint(painter, graphic.rectTransform().rect());
    });
    // Ends the last graphic's clip, so that quads added later start without one.
    quads.Clip(std::nullopt);
}

SceneObject* ElementWalk::Pick(Vector2 point) const {
    SceneObject* topmost = nullptr;
    ForEachGraphic([&](const Graphic& graphic, const State& state) {
        if (!graphic.raycastTarget() || !state.takesPointer || (state.clip && !state.clip->Contains(point)))
            return;
        const std::optional<Vector2> local = FlatTransform(state.toWalk).Undo(point);
        // Later graphics are drawn over earlier ones, so the last hit wins.
        if (local && graphic.rectTransform().rect().Contains(*local))
            topmost = &graphic.gameObject();
    });
    return topmost;
}

void ElementWalk::ListTargets(std::vector<PickableSurface::Target>& targets) const {
    ForEachGraphic([&](const Graphic& graphic, const State& state) {
        const Rect shown = state.Shown(graphic.rectTransform().rect());
        if (graphic.raycastTarget() && state.takesPointer && !shown.empty())
            targets.push_back({&graphic.gameObject(), shown});
    });
}
