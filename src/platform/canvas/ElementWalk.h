#pragma once

#include "platform/canvas/FlatTransform.h"
#include "platform/canvas/Graphic.h"
#include "platform/input/Picking.h"

class Canvas;
class QuadList;
class WorldCanvas;

/// The graphics of one canvas in drawing order, each with what it inherits from the elements above it. Drawing,
/// picking and the tools' queries all go through here, so they agree. Points and rectangles are in the walk's space:
/// screen pixels for a `Canvas`, its own units for a `WorldCanvas`.
class ElementWalk {
public:
    /// What holds for an element.
    struct State {
        Matrix4 toWalk{1};
        float alpha = 1;
        bool takesPointer = true;
        std::optional<Rect> clip;

        /// The part of the element's `local` rectangle that is not clipped, in the walk's space.
        Rect Shown(const Rect& local) const;
    };

    explicit ElementWalk(const Canvas& canvas);
    explicit ElementWalk(const WorldCanvas& canvas);

    /// Calls `visit(graphic, state)`.
    template <class Visit>
    void ForEachGraphic(Visit visit) const {
        Descend(_root, _start, visit);
    }

    void Paint(QuadList& quads) const;
    /// The last graphic's object that stops the pointer at `point`, or null.
    SceneObject* Pick(Vector2 point) const;
    void ListTargets(std::vector<PickableSurface::Target>& targets) const;

private:
    static void TakeGroup(const RectTransform& element, State& state);

    template <class Visit>
    static void Descend(const RectTransform& element, State state, Visit& visit) {
        TakeGroup(element, state);
        if (element.parts().clip)
            state.clip = state.Shown(element.rect());
        if (element.parts().graphic)
            visit(*element.parts().graphic, state);

        const Matrix4 toWalk = state.toWalk;
        element.ForEachActiveChild([&](const RectTransform& child) {
            if (child.parts().canvas)
                return;
            state.toWalk = toWalk * child.localToParent();
            Descend(child, state, visit);
        });
    }

    const RectTransform& _root;
    State _start;
};
