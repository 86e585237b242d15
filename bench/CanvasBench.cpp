#include "SteadyFrames.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Canvases.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/RectClip.h"
#include "platform/render/QuadList.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ShopCellCount = 42;
constexpr size_t MostDrawCalls = 10;

SceneObject& AddShopElement(SceneObject& parent) {
    return SceneObject::Create<RectTransform>("Element", &parent.transform());
}

/// A column of wrapped text around a clipped grid of cells, each with a face, an icon and an outlined price.
void BuildShopScreen() {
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
        AddShopElement(cell).Add<Image>().sprite(
            Resources::Load<Sprite>(number % 2 ? "Icons/Ingredients/Tomato" : "Icons/Ingredients/Cheese"));
        TextLabel& price = AddShopElement(cell).Add<TextLabel>();
        price.text(std::to_string(number * 250));
        price.fontMaterial(Resources::Load<FontMaterial>("Outlined"));
    }
    AddShopElement(canvas).Add<TextLabel>().text("Continue");
}

/// Laying out and painting a busy screen on which nothing changes. It fails if it allocates or takes many draw calls.
void CanvasFrame(benchmark::State& state) {
    QuadList quads;
    const auto runFrame = [&] {
        Canvases::UpdateLayout();
        quads.Clear();
        Canvases::Paint(quads);
    };
    BuildShopScreen();
    MeasureSteadyFrames(state, runFrame);
    state.counters["drawCalls"] = static_cast<double>(quads.batches().size());
    state.counters["quads"] = static_cast<double>(quads.items().size());
    if (quads.batches().size() > MostDrawCalls)
        state.SkipWithError("The screen takes too many draw calls.");
    Scenes::DestroyAll();
}
BENCHMARK(CanvasFrame)->Unit(benchmark::kMicrosecond);

} // namespace
