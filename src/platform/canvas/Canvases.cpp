/*
 * Runs layout, painting and the listing of readable texts over the canvases that are running.
 * Layout takes them as they are listed, while painting and the text list take screen canvases from
 * back to front. The sorted list lives in a shared global buffer that each use refills.
 */
#include "platform/canvas/Canvases.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/ElementWalk.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/WorldCanvas.h"
#include "platform/scene/Running.h"

namespace {

/// Fainter text than this cannot be read.
constexpr float FaintestText = 0.02f;

struct CanvasOrder {
    std::vector<const Canvas*> backToFront;
};

// The span looks into the global buffer, so it holds only until the next call.
std::span<const Canvas* const> CanvasesBackToFront() {
    std::vector<const Canvas*>& sorted = Global<CanvasOrder>().backToFront;
    const auto order = [](const Canvas* canvas) { return canvas->sortingOrder(); };
    // Clearing keeps the capacity, so later calls seldom allocate. The upper bound puts a canvas
    // after its equals: orders 0, 1, 0 become first, third, second.
    sorted.clear();
    // An insertion sort, since the library's stable sort allocates.
    for (const Canvas* canvas : Running<Canvas>::All())
        sorted.insert(std::ranges::upper_bound(sorted, order(canvas), {}, order), canvas);
    return sorted;
}

// `toScreen` maps a rectangle of the canvas to the screen; for screen canvases it changes nothing.
template <class ToScreen>
void ListTexts(const ElementWalk& walk, ToScreen toScreen, std::vector<Canvases::VisibleText>& texts) {
    walk.ForEachGraphic([&](Graphic& graphic, const ElementWalk::State& state) {
        auto* label = dynamic_cast<TextLabel*>(&graphic);
        if (!label || state.alpha * label->alpha() < FaintestText)
            return;
        const Rect shown = state.Shown(label->textRect());
        if (!shown.empty() && !toScreen(shown).Intersection(Picking::ScreenRect()).empty())
            texts.push_back({label, toScreen(shown)});
    });
}

} // namespace

void Canvases::UpdateLayout() {
    for (Canvas* canvas : Running<Canvas>::All()) {
        // The size must be settled before the layout that depends on it. A nested canvas gets no
        // rebuild of its own here.
        canvas->FitToScreen();
        if (canvas->isRoot())
            Layout::Rebuild(canvas->rectTransform());
    }
    for (const WorldCanvas* canvas : Running<WorldCanvas>::All())
        Layout::Rebuild(RectTransform::Of(*canvas));
}

void Canvases::Paint(QuadList& quads) {
    for (const Canvas* canvas : CanvasesBackToFront())
        ElementWalk(*canvas).Paint(quads);
}

std::vector<Canvases::VisibleText> Canvases::VisibleTexts() {
    std::vector<VisibleText> texts;
    // World canvases come first in the list, ahead of the screen canvases.
    for (const WorldCanvas* canvas : Running<WorldCanvas>::All())
        if (canvas->isSeen())
            ListTexts(ElementWalk(*canvas), std::bind_front(&WorldCanvas::ToScreen, canvas), texts);
    for (const Canvas* canvas : CanvasesBackToFront())
        ListTexts(ElementWalk(*canvas), std::identity(), texts);
    return texts;
}
