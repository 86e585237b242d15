// Opening every popup and screen, each kind of level and the island, as a player meets them: the worst drawn frame of
// each, from the request until it stands still.
#include "PlayedGame.h"
#include "game/level/LevelService.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/host/Frame.h"
#include "platform/render/Graphics.h"
#include "platform/resources/Resources.h"

#include <chrono>

namespace {

/// What a frame while something opens may take, in milliseconds.
constexpr double OpeningReachMs = 50;

struct Opening {
    enum Kind { Modal, Level, Island };

    Kind kind;
    std::string name;
    /// Asks for it, and may run a frame to do so.
    std::function<void(PlayedGame&)> request;
    /// How many frames it takes to stand still.
    int frames = Driver::FramesPerSecond;
};

/// Every template that the driver opens, by the names that make it a popup or a screen, then the levels and the world.
std::vector<Opening> Openings() {
    std::vector<Opening> openings;
    for (const std::filesystem::path file : Resources::List("templates", ".xml"))
        if (const std::string name = file.filename();
            name.ends_with("Popup") || name.ends_with("Screen") || name.ends_with("Menu"))
            openings.push_back({Opening::Modal, name, [name](PlayedGame& game) { game.Send("open " + name); }});

    constexpr int SceneFrames = 3 * Driver::FramesPerSecond;
    openings.push_back({Opening::Level, LevelType::Normal,
                        [](PlayedGame&) { LevelService::StartLevel(LevelService::CompletedLevels() + 1); },
                        SceneFrames});
    openings.push_back({Opening::Level, LevelType::Stack,
                        [](PlayedGame& played) {
                            played.game().CreateEntity().AddStartStackLevel(LevelService::StackingCurrentLevel());
                        },
                        SceneFrames});
    openings.push_back({Opening::Level, LevelType::Challenge,
                        [](PlayedGame& played) {
                            played.game().CreateEntity().AddStartChallenge(LevelService::ChallengeCurrentLevel());
                        },
                        SceneFrames});
    openings.push_back({Opening::Island, "Island",
                        [](PlayedGame& played) { played.game().CreateEntity().isIdleOpenWorld(true); }, SceneFrames});
    return openings;
}

/// Puts the game back on a plain level, with nothing open.
void Leave(PlayedGame& played, const Opening& opening) {
    GameContext& game = PlayedGame::game();
    for (GameEntity modal : game.GetEntities(GameMatcher::Modal))
        modal.isDestroyed(true);
    if (opening.kind == Opening::Island)
        game.CreateEntity().isIdleCloseWorld(true);
    if (opening.kind != Opening::Modal)
        LevelService::StartCurrentLevel();
    played.Send("wait 2");
}

/// Opens it, drawing every frame, and answers the longest frame in milliseconds.
double WorstFrameMs(PlayedGame& played, const Opening& opening, int frames) {
    using Clock = std::chrono::steady_clock;
    double worst = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        if (frame == 0) {
            opening.request(played);
            Frame::Compose();
        } else
            PlayedGame::RunFrame();
        benchmark::DoNotOptimize(Graphics::Capture());
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Leave(played, opening);
    return worst;
}

/// The worst frame of each kind, and the name of the worst of all. Every shader is compiled first by opening all once;
/// then what nobody holds is forgotten, so that the openings that count load their templates, pictures and meshes
/// again.
void OpeningWorstFrame(benchmark::State& state) {
    constexpr int WarmingFrames = 20;
    const char* counters[] = {"worstModalMs", "worstLevelMs", "worstIslandMs"};
    for (auto _ : state) {
        PlayedGame played;
        const std::vector<Opening> openings = Openings();
        for (const Opening& opening : openings)
            WorstFrameMs(played, opening, WarmingFrames);
        Resources::UnloadUnused();

        std::pair<double, std::string> worst;
        for (const Opening& opening : openings) {
            const double ms = WorstFrameMs(played, opening, opening.frames);
            double& ofKind = state.counters[counters[opening.kind]].value;
            ofKind = std::max(ofKind, ms);
            worst = std::max(worst, {ms, opening.name});
        }
        state.counters["worstMs"] = worst.first;
        state.SetLabel(worst.second);
        if (ErrorBoundary::count() > 0)
            state.SkipWithError("Something failed while it opened.");
    }
    state.counters["reachMs"] = OpeningReachMs;
}
BENCHMARK(OpeningWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
