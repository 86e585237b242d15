#include "platform/core/Screen.h"
#include "platform/host/Application.h"
#include "platform/host/WindowHost.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Routine.h"
#include "platform/scene/ScriptFields.h"
#include "support/ProcessTest.h"

#include <csignal>
#include <cstdio>

/// SDL leaves a little of the message bus library's memory behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// Works the real window from outside, through the X server, and logs what arrives.
class WindowProbe final : public Script, public IDragHandler, public IWheelHandler, public IKeyboardHandler {
    /// Only so that a failure ends; a pass never waits this long.
    static constexpr float PatienceSeconds = 30;

    void OnStart() override {
        Application::Instance().pauseChanged.Add(this, [this](bool paused) { OnPauseChanged(paused); });
        Application::Instance().quitting.Add(this, [] { Console::Log("quitting"); });
        Routines::Start(this, Play());
        Routines::Start(this, GiveUp());
    }

    /// No routine runs during a pause, so the window is brought back from here.
    void OnPauseChanged(bool paused) {
        Console::Log("paused {}", paused);
        if (paused && std::exchange(_minimising, false))
            Xdotool("windowmap");
    }

    void OnFrame() override {
        if (!Input::backPressed())
            return;
        Console::Log("back");
        std::raise(SIGTERM);
    }

    void OnEndDrag(const PointerEvent& event) override {
        Console::Log("drag {} {} to {} {}", event.pressPosition.x, event.pressPosition.y, event.position.x,
                     event.position.y);
    }

    void OnWheel(const PointerEvent& event) override { Console::Log("wheel {}", event.wheel.y); }
    void OnText(std::string_view utf8) override { Console::Log("text {}", utf8); }
    void OnKey(EditKey key) override { _entered = key == EditKey::Enter; }

    static void Xdotool(std::string_view commands) {
        EXPECT_EQ(std::system(fmt::format("xdotool search --name Plyfold {}", commands).c_str()), 0);
    }

    Routine Play() {
        co_await WaitForNextFrame();
        // With no window manager, taking the window off the display is how it is minimised.
        Xdotool("windowunmap");
        while (_minimising)
            co_await WaitForNextFrame();

        Xdotool("windowmove 20 10 windowsize 760 640 windowfocus");
        while (Screen::Instance().height != 640)
            co_await WaitForNextFrame();
        Console::Log("screen {}", Screen::Instance().width);

        Input::keyboardFocus(this);
        co_await WaitForNextFrame();
        Xdotool("mousemove 320 110 key --window 0 q Return");
        while (!_entered)
            co_await WaitForNextFrame();

        // First a drag from the backdrop, which must not count.
        Xdotool("mousemove 70 110 mousedown 1 mousemove 400 300 mouseup 1 "
                "mousemove 320 110 mousedown 1 mousemove 350 200 mousemove 420 310 mouseup 1 click 5 key Escape");
    }

    static Routine GiveUp() {
        co_await WaitForSeconds(PatienceSeconds);
        std::raise(SIGTERM);
    }

    bool _minimising = true, _entered = false;
};
REGISTER_SCRIPT(WindowProbe);

namespace {

/// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    VirtualDisplay()
        : _output(
              popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null", "r")) {
        int number = 0;
        EXPECT_EQ(std::fscanf(_output, "%d %d", &_process, &number), 2);
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    }

    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        if (_process > 0)
            kill(_process, SIGTERM);
        pclose(_output);
    }

private:
    FILE* _output;
    int _process = 0;
};

class WindowTest : public ProcessTest {
protected:
    WindowTest() {
        // Keeps the test off the desktop of whoever runs it.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
            unsetenv(variable);
        Resources::AddFolder(folder());
        WriteFile("scenes/Main.xml", "<Scene><Element><EventSystem/><Canvas/><CanvasScaler/><Element><Image/"
                                     "><WindowProbe/></Element></Element></Scene>");
    }

    RunOptions options{folder() / "data"};
};

TEST_F(WindowTest, MinimisingPausesRealInputArrivesAndASignalQuitsCleanly) {
    const VirtualDisplay display;

    EXPECT_EQ(PlayInWindow(options), EXIT_SUCCESS);

    EXPECT_THAT(logLines,
                testing::ElementsAre("There is no sound device, so the game runs silently.", "paused true",
                                     "paused false", "screen 360", "text q", "drag 100.5 539.5 to 200.5 339.5",
                                     "wheel -1", "back", "paused true", "quitting"));
}

TEST_F(WindowTest, WithNoDisplayOrNoGles3ItSaysSoAndFails) {
    EXPECT_EQ(PlayInWindow(options), EXIT_FAILURE);
    EXPECT_THAT(errorLines, testing::ElementsAre(testing::HasSubstr("no display")));

    // A video driver that was asked for, but that offers no OpenGL ES at all.
    setenv("SDL_VIDEODRIVER", "dummy", true);
    EXPECT_EQ(PlayInWindow(options), EXIT_FAILURE);
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_THAT(errorLines.back(), testing::HasSubstr("OpenGL ES 3"));
    EXPECT_EQ(errorLines.size(), 2);
    EXPECT_FALSE(std::filesystem::exists(options.data));
}

} // namespace
