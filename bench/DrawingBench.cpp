/*
 * Builds a lit board scene and times it in two ways: drawn to pixels in memory while one piece
 * turns, and only composed while nothing moves. Both benchmarks compose and capture one frame
 * before the timed loop, which keeps first-use work out of the numbers and gives the unchanged
 * case a last frame to compare with. The scene and the current pipeline are global state, so a
 * local object builds the scene and its destructor clears both for the next run.
 */
#include "AllocationCount.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

/// A full board of sixteen shadowed pieces on a woven table that fills the screen.
struct DrawnBoard {
    DrawnBoard() {
        Transform& camera = SceneObject::Create("Camera").Add<Camera>().transform();
        camera.position({0, -3, -8});
        camera.rotation(Euler(-20, 0, 0));
        SceneObject::Create("Sun").Add<Light>().transform().rotation(Euler(25, 20, 0));
        AddPiece("Table", {.shading = Shading::Ground, .tiling = Vector2(12)}, {0, 0, 0.5f}, {30, 30, 1});
        const char* names[] = {"Bread", "Cheese", "Tomato", "Lettuce"};
        // Integer division gives the row: cell 6 becomes (2, 1, 1.4) - 1.5 = (0.5, -0.5, -0.1),
        // which centres the grid on x and y. `piece` is overwritten each time and ends at cell 15.
        for (int cell = 0; cell < 16; ++cell)
            piece = &AddPiece(names[cell % 4], {}, Vector3(cell % 4, cell / 4, 1.4f) - 1.5f, {0.95f, 0.95f, 0.2f});
    }

    ~DrawnBoard() {
        Scenes::DestroyAll();
        // Undoes the setting made by BoardDrawn, which would otherwise outlive the scene.
        RenderPipelineAsset::Current(nullptr);
    }

    // Ground shading selects the linen and the cube whatever the name is. `material` is a copy, so
    // each piece gets a material of its own.
    static Transform& AddPiece(const std::string& name, Material material, Vector3 position, Vector3 scale) {
        const bool table = material.shading == Shading::Ground;
        material.texture = Resources::Load<Texture>(table ? "Textures/Linen" : "Textures/Ingredients/" + name);
        SceneObject& object = SceneObject::Create(name);
        object.transform().position(position);
        object.transform().localScale(scale);
        object.Add<MeshFilter>().mesh(
            Resources::Load<Mesh>(table ? "Models/Shapes/Cube" : "Models/Ingredients/" + name));
        object.Add<MeshRenderer>().material(std::make_shared<Material>(material));
        return object.transform();
    }

    Transform* piece = nullptr;
};

/// A frame in which a piece moves, from the scene to pixels in memory. The argument is the samples a pixel.
void BoardDrawn(benchmark::State& state) {
    DrawnBoard board;
    RenderPipelineAsset::Current(std::make_shared<RenderPipelineAsset>(static_cast<int32_t>(state.range())));
    Graphics::Compose({});
    Graphics::Capture();
    for (auto _ : state) {
        // The turn makes each frame differ from the last, so there is something to draw.
        board.piece->rotation(board.piece->rotation() * Euler(0, 5, 0));
        Graphics::Compose({});
        benchmark::DoNotOptimize(Graphics::Capture());
    }
    state.counters["drawCalls"] = Graphics::statistics().drawCalls;
    state.counters["triangles"] = Graphics::statistics().triangles;
}
BENCHMARK(BoardDrawn)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// All that a frame costs in which nothing moves.
void BoardUnchanged(benchmark::State& state) {
    const DrawnBoard board;
    Graphics::Compose({});
    Graphics::Capture();
    int changed = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        // Subtracting the count before and adding the count after leaves the difference: 100 and
        // then 103 add 3. The sum runs over all iterations, so a single allocation fails the run.
        allocations -= AllocationCount();
        Graphics::Compose({});
        changed += Graphics::Changed();
        allocations += AllocationCount();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["framesToDraw"] = changed;
    if (changed > 0 || allocations > 0)
        state.SkipWithError("A frame equal to the last would be drawn, or its composing allocated.");
}
BENCHMARK(BoardUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
