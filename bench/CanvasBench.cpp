#include "SteadyFrames.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Canvases.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/RectClip.h"
#include "platform/canvas/Sprite.h"
#include "platform/render/Graphics.h"
#include "platform/render/QuadList.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ShopCellCount = 42;
/// What the screen may take where each batch is one draw call, as on a GPU.
constexpr size_t MostBatches = 10;
/// What it may take on a renderer that shades on the CPU, which draws each batch in runs that need one texture each
/// and a wide quad of one colour in a run of its own: the screen's three batches take 17. A sort that no longer brought
/// the cells' like items together would take five times as many.
constexpr int MostDrawCallsOnTheCpu = 24;

SceneObject& AddShopElement(SceneObject& parent) {
    return SceneObject::Create<RectTransform>("Element", &parent.transform());
}

/// A column of wrapped text around a clipped grid of cells, each with a face, one of two icons and an outlined price.
void BuildShopScreen(const Resource<Sprite>& oneIcon, const Resource<Sprite>& otherIcon) {
    SceneObject& canvas = SceneObject::Create<RectTransform>("Canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    canvas.Add<Image>();
    canvas.Add<VerticalLayoutGroup>();
    AddShopElement(canvas).Add<TextLabel>().text("Fold more dishes to unlock new ingredients for your next picnic");

    SceneObject& grid = AddShopElement(canvas);
    grid.Add<RectClip>();
    grid.Add<GridLayoutGroup>().cellSize = {180, 216};
    for (int number = 0; number < ShopCellCount; ++number) {
        SceneObject& cell = AddShopElement(grid);
        cell.Add<Image>();
        cell.Add<VerticalLayoutGroup>();
        AddShopElement(cell).Add<Image>().sprite(number % 2 ? otherIcon : oneIcon);
        TextLabel& price = AddShopElement(cell).Add<TextLabel>();
        price.text(std::to_string(number * 250));
        price.fontMaterial(Resources::Load<FontMaterial>("Outlined"));
    }
    AddShopElement(canvas).Add<TextLabel>().text("Continue");
}

/// Laying out and painting a busy screen on which nothing changes. It fails if it allocates, or if it takes many draw
/// calls: counted in batches, each one draw call on a GPU, and as drawn here on a renderer that shades on the CPU.
void CanvasFrame(benchmark::State& state) {
    QuadList quads;
    const auto runFrame = [&] {
        Canvases::UpdateLayout();
        quads.Clear();
        Canvases::Paint(quads);
    };
    // Neighbours on a screen mostly lie on one page of the atlas, as these do at either size: a change of page begins
    // a batch.
    const Resource<Sprite> cheese = Resources::Load<Sprite>("Icons/Ingredients/Cheese"),
                           egg = Resources::Load<Sprite>("Icons/Ingredients/Egg");
    if (cheese->page != egg->page) {
        state.SkipWithError("The shop's icons lie on different pages of the atlas.");
        return;
    }
    BuildShopScreen(cheese, egg);
    MeasureSteadyFrames(state, runFrame);
    Graphics::Compose(quads);
    Graphics::RedrawWhole();
    Graphics::Capture();
    const int drawCalls = Graphics::statistics().overlayDrawCalls;
    state.counters["batches"] = static_cast<double>(quads.batches().size());
    state.counters["drawCalls"] = drawCalls;
    state.counters["quads"] = static_cast<double>(quads.items().size());
    if (quads.batches().size() > MostBatches || (Graphics::DrawsOnTheCpu() && drawCalls > MostDrawCallsOnTheCpu))
        state.SkipWithError("The screen takes too many draw calls.");
    Scenes::DestroyAll();
}
BENCHMARK(CanvasFrame)->Unit(benchmark::kMicrosecond);

} // namespace
