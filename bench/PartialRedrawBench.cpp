// Screens at rest, drawn as the window draws them: only what changed since the frame before. The benches that end in
// "Drawn" draw the whole picture in every frame, as when the camera moves; these show what is left of that cost when
// little moves.
#include "PlayedGame.h"
#include "platform/core/Screen.h"
#include "platform/host/Application.h"
#include "platform/render/Damage.h"
#include "platform/render/Graphics.h"

#include <nlohmann/json.hpp>

namespace {

/// What a screen at rest may cost: a quarter of a core at 60 frames a second.
constexpr double AtRestReachCpuMs = 0.25 * PlayedGame::FrameBudgetMs;

class ScreenAtRest : public PlayedGame {
public:
    /// Opens a screen with the commands, and lets it settle.
    explicit ScreenAtRest(std::initializer_list<std::string_view> commands) {
        for (std::string_view command : commands)
            Send(command);
        Send("wait 3");
        RunDrawnFrame();
    }

    /// Times frames drawn in part, and reports the share of the screen that they drew again.
    static void Measure(benchmark::State& state, std::optional<double> reachCpuMs) {
        int64_t redrawn = 0, frames = 0;
        for (auto _ : state) {
            RunFrame();
            benchmark::DoNotOptimize(Graphics::Capture());
            redrawn += Graphics::statistics().redrawnPixels;
            ++frames;
        }
        const Screen& screen = Screen::Instance();
        state.counters["redrawnShare"] =
            static_cast<double>(redrawn) /
            static_cast<double>(std::max<int64_t>(frames, 1) * screen.width * screen.height);
        if (reachCpuMs)
            state.counters["reachCpuMs"] = *reachCpuMs;
    }
};

void MainMenuDrawnInPart(benchmark::State& state) {
    const ScreenAtRest menu({"wait 2", "click PauseButton"});
    ScreenAtRest::Measure(state, AtRestReachCpuMs);
}
BENCHMARK(MainMenuDrawnInPart)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void SettingsDrawnInPart(benchmark::State& state) {
    const ScreenAtRest settings({"wait 2", "click PauseButton", "wait 1", "click SettingsButton"});
    ScreenAtRest::Measure(state, AtRestReachCpuMs);
}
BENCHMARK(SettingsDrawnInPart)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void ConsentPopupDrawnInPart(benchmark::State& state) {
    const ScreenAtRest consent({"wait 2", "click PauseButton", "wait 1", "open GdprPopup"});
    ScreenAtRest::Measure(state, AtRestReachCpuMs);
}
BENCHMARK(ConsentPopupDrawnInPart)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// Beside `ChestPopupDrawn`.
void ChestPopupDrawnInPart(benchmark::State& state) {
    const ScreenAtRest popup({"open ChestUnlockPopup"});
    ScreenAtRest::Measure(state, std::nullopt);
}
BENCHMARK(ChestPopupDrawnInPart)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// Every frame a step of the ingredients' sway, as each ambient step is in the window; the screen may take half a core
/// at that pace.
void IngredientsDrawnInPart(benchmark::State& state) {
    const ScreenAtRest screen({"open SkinScreen"});
    ScreenAtRest::Measure(state, 0.5 * 1000.0 / Application::AmbientRateOnTheCpu);
}
BENCHMARK(IngredientsDrawnInPart)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The first level won, with the popup that follows it over the sea: each frame a step of its turning rays, as each
/// ambient step is in the window, where the popup may take half a core.
void LevelEndPopupDrawnInPart(benchmark::State& state) {
    struct LevelEndPopup : ScreenAtRest {
        LevelEndPopup() : ScreenAtRest({}) {
            // The first level's folds, each of the stack in one cell onto another.
            for (const auto& [from, to] : {std::pair{"[0,1]", "[0,0]"}, {"[1,1]", "[1,0]"}, {"[1,0]", "[0,0]"}}) {
                const DriverAnswer board = Ask("board");
                Send(fmt::format("drag {} {}", PointOf(board["stacks"], "cell", from),
                                 PointOf(board["stacks"], "cell", to)));
                Send("wait 2");
            }
            // The bites, until the dish is gone and the popup is up.
            Send("wait 1");
            while (!PointOf(Ask("screen")["controls"], "path", "\"PlayerInputView\"").empty()) {
                Send("click PlayerInputView");
                Send("wait 1");
            }
            Send("wait 3");
            RunDrawnFrame();
        }

        /// Where the driver would touch the first of `items` whose `key` is or ends with `value`, written as JSON;
        /// empty when none is.
        static std::string PointOf(const DriverAnswer& items, const char* key, std::string_view value) {
            for (const DriverAnswer& item : items) {
                const std::string written = item[key].dump();
                if (written == value || written.ends_with("/" + std::string(value.substr(1))))
                    return fmt::format("{} {}", item["at"][0].get<int>(), item["at"][1].get<int>());
            }
            return {};
        }
    };
    const LevelEndPopup popup;
    ScreenAtRest::Measure(state, 0.5 * 1000.0 / Application::AmbientRateOnTheCpu);
}
BENCHMARK(LevelEndPopupDrawnInPart)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace

/// Finding the damage when each of a popup's many items moves, as while it comes in, and when each of many small
/// twinkles far apart changes.
void DamageOfManyItems(benchmark::State& state) {
    const bool twinkles = state.range() == 1;
    DrawList drawn, next;
    drawn.screen.size = next.screen.size = {540, 960};
    for (int i = 0; i < 800; ++i) {
        const Rect place = twinkles ? Rect{static_cast<float>(i % 18 * 30), static_cast<float>(i / 18 * 30), 4, 4}
                                    : Rect{static_cast<float>(i * 37 % 520), static_cast<float>(i * 53 % 940), 14, 20};
        drawn.overlay.Add(Quad::Upright(place, {}, {255, 255, 255, 200}));
        next.overlay.Add(Quad::Upright(twinkles ? place : Rect{place.x + 0.5f, place.y + 3, 14, 20}, {},
                                       {255, 255, 255, static_cast<uint8_t>(twinkles ? 100 : 200)}));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Damage::Between(drawn, next));
}
BENCHMARK(DamageOfManyItems)->ArgName("twinkles")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
