// The idle world with everything built.
#include "PlayedGame.h"
#include "platform/render/Graphics.h"

namespace {

class BuiltIslands : public PlayedGame {
public:
    /// Looks at the world from `cameraX`.
    explicit BuiltIslands(int64_t cameraX) {
        for (GameEntity structure : game().GetGroup(GameMatcher::IdleStructureMaxLevel))
            structure.ReplaceIdleStructureLevel(structure.idleStructureMaxLevel().Value);
        game().GetEntityWithIdleIsland(1).isIdleIslandUnlocked(true);
        game().GetEntityWithIdleIsland(1).isIdleIslandUnlockSeen(true);
        game().CreateEntity().isIdleOpenWorld(true);
        Send("wait 2");
        game().ReplaceIdleCameraTargetPosition(Vector3(cameraX, 0, 0), 0, true);
        Send("wait 2");
        game().RemoveIdleCameraTargetPosition();
        Send("wait 5");
        RunFrame();
    }
};

/// Over the first island, between the two, where both are in sight, and over the second.
void FromEachViewpoint(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("x")->Arg(0)->Arg(15)->Arg(31);
}

/// A frame up to its draw list.
void IslandsFrame(benchmark::State& state) {
    constexpr int MostDrawCalls = 150;
    const BuiltIslands islands(state.range());
    BuiltIslands::MeasureLogic(state, BuiltIslands::RunFrame);
    BuiltIslands::CountDrawing(state);
    if (Graphics::statistics().drawCalls > MostDrawCalls)
        state.SkipWithError("The islands take too many draw calls.");
}
BENCHMARK(IslandsFrame)->Apply(FromEachViewpoint)->Unit(benchmark::kMicrosecond);

/// A frame all the way to pixels in memory.
void IslandsDrawn(benchmark::State& state) {
    const BuiltIslands islands(0);
    BuiltIslands::RunDrawnFrame();
    BuiltIslands::MeasureDrawn(state, BuiltIslands::RunDrawnFrame, {.cpuMs = 60, .frameMs = 12});
}
BENCHMARK(IslandsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
