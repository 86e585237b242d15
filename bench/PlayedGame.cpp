/*
 * Brings a real game to a playable state through driver commands, then lets benchmarks run its
 * frames directly. Frames bypass the driver and work on process-wide state, so the static methods
 * still need a live instance. That state is reset at both ends of an instance's life.
 */
#include "PlayedGame.h"

#include "platform/core/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/host/Frame.h"
#include "platform/render/Graphics.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

PlayedGame::PlayedGame() {
    ResetProcessState();
    Console::Redirect([](Console::Severity, std::string_view) {});
    // The process id keeps apart the saves of benchmark processes that run side by side.
    _options.data = std::filesystem::temp_directory_path() / fmt::format("plyfold-bench-{}", getpid());
    _driver.emplace(_options);
    Send("wait 3");
    Send("click PlayButton");
}

PlayedGame::~PlayedGame() {
    // The driver must end first, while the state and the data directory it was started with still
    // exist.
    _driver.reset();
    ResetProcessState();
    std::filesystem::remove_all(_options.data);
}

void PlayedGame::Send(std::string_view command) {
    const DriverAnswer answer = _driver->Execute(command);
    Require(answer["ok"].get<bool>(), "{}: {}", command, answer.dump());
}

DriverAnswer PlayedGame::Ask(std::string_view question) {
    DriverAnswer answer = _driver->Execute(question);
    Require(answer["ok"].get<bool>(), "{}: {}", question, answer.dump());
    return answer;
}

void PlayedGame::RunFrame() {
    Frame::Run(1.0f / Driver::FramesPerSecond);
    Frame::Compose();
}

void PlayedGame::CountDrawing(benchmark::State& state) {
    Graphics::RedrawWhole();
    Graphics::Capture();
    state.counters["drawCalls"] = Graphics::statistics().drawCalls;
    state.counters["canvasDrawCalls"] = Graphics::statistics().overlayDrawCalls;
    state.counters["triangles"] = Graphics::statistics().triangles;
}

void PlayedGame::RunDrawnFrame() {
    RunFrame();
    Graphics::RedrawWhole();
    benchmark::DoNotOptimize(Graphics::Capture());
}
