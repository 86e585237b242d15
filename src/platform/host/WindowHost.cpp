#include "platform/host/WindowHost.h"

#include "platform/canvas/Sprite.h"
#include "platform/core/Console.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "platform/host/Frame.h"
#include "platform/host/GameRun.h"
#include "platform/host/Window.h"
#include "platform/host/WindowInput.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/text/Font.h"
#include "platform/vendors/LaterAnswers.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

namespace {

using FrameClock = std::chrono::steady_clock;

/// After a longer stall the game slows down instead of leaping.
constexpr float LongestFrameSeconds = 1 / 3.0f;
constexpr int PausedWakeMilliseconds = 250;

void ReadWallClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    Time::Instance().utcNow = DateTime::FromUnixSeconds(std::chrono::duration<double>(now.time_since_epoch()).count());
    Time::Instance().utcOffset = TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

class WindowLoop {
public:
    // The atlases are decoded while the window opens and the game starts, which take about as long.
    explicit WindowLoop(const RunOptions& options)
        : _window([] {
              Sprite::ReadAhead();
              Font::ReadAhead();
          }),
          _run(options, GameRun::Desktop::Use) {
        Time::Instance().ambientRate = Graphics::DrawsOnTheCpu() ? Application::AmbientRateOnTheCpu : 0;
    }

    void Run() {
        _window.Show();
        while (HandleEvents()) {
            const FrameClock::time_point now = FrameClock::now();
            const float seconds = std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
            // Those that wait now are delivered in this step.
            const bool answered = LaterAnswers::Waiting();
            _run.Step(std::min(seconds, LongestFrameSeconds));
            if (_run.paused())
                SDL_WaitEventTimeout(nullptr, PausedWakeMilliseconds);
            else
                FinishFrame(answered);
        }
        _run.Quit();
    }

private:
    /// Answers whether the game goes on.
    bool HandleEvents() {
        ReadWallClock();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // SDL turns the close button, SIGINT and SIGTERM all into this.
            if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING)
                return false;
            if (event.type == SDL_WINDOWEVENT)
                HandleWindowEvent(event.window.event);
            else if (event.type == SDL_APP_LOWMEMORY)
                ErrorBoundary::Run([] { Application::Instance().lowMemory.Invoke(); });
            else if (!_run.paused())
                ReportInputEvent(event, _window);
        }
        return true;
    }

    void HandleWindowEvent(int event) {
        switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            _window.FitScreen();
            return _window.Invalidate();
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Input::CancelPointer();
        case SDL_WINDOWEVENT_MINIMIZED:
            return _run.Pause();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return ResumeIfPaused();
        }
    }

    void ResumeIfPaused() {
        if (!_run.paused())
            return;
        _run.Resume();
        _window.Invalidate();
        _lastFrame = FrameClock::now();
    }

    void FinishFrame(bool answered) {
        FollowKeyboardFocus();
        // Until the game takes input, a start is a chain of answers that each come a frame later, and what they set
        // off may run early in the frame after them. Such a frame follows the last at once, and is drawn only once a
        // display period has passed since the last one was shown: a quick chain shows its first frame and then the
        // menu, and a slow one still moves. A start that waits for the player, as for consent, keeps the pace.
        const bool chained = !Application::Instance().usable && (answered || LaterAnswers::Waiting());
        const FrameClock::duration period = DisplayPeriod();
        if (!chained || FrameClock::now() - _lastShown >= period) {
            ErrorBoundary::Run([this] {
                Frame::Compose();
                _window.Present();
            });
            _lastShown = FrameClock::now();
        }
        // How long a start takes is measured up to this line.
        if (Application::Instance().usable && !std::exchange(_shownUsable, true))
            Console::Log("The game is up and takes input.");
        if (chained) {
            _nextFrame = FrameClock::now();
            return;
        }
        // The swap alone would not keep the pace: it is skipped for an unchanged frame, and vsync may be off.
        _nextFrame = std::max(_nextFrame + period, FrameClock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    FrameClock::duration DisplayPeriod() const {
        const int target = Application::Instance().targetFrameRate;
        return FrameClock::duration(std::chrono::seconds(1)) / (target > 0 ? target : _window.refreshRate());
    }

    Window _window;
    GameRun _run;
    FrameClock::time_point _lastFrame = FrameClock::now(), _nextFrame = _lastFrame;
    /// When the frame drawn last was shown; the first is drawn whenever it comes.
    FrameClock::time_point _lastShown{};
    bool _shownUsable = false;
};

} // namespace

int PlayInWindow(const RunOptions& options) {
    try {
        std::random_device entropy;
        EngineRandom::Seed(uint64_t{entropy()} << 32 | entropy());
        ReadWallClock();
        WindowLoop(options).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Console::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
