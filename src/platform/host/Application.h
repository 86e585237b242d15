#pragma once

#include "platform/core/Global.h"
#include "platform/core/Signal.h"

#include <string_view>

/// What the host tells the game about the process, and the little that the game tells the host.
struct Application {
    static constexpr std::string_view Name = "Plyfold";
    static constexpr std::string_view Identifier = "org.plyfold.Plyfold";
    /// As "1.0.0".
    static const std::string_view Version;

    /// Raised between frames, with true on a pause and false on a resume. No frames run while paused, and what the
    /// callbacks store is saved at once.
    Signal<bool> pauseChanged;
    /// Raised once, after a last pause report and while all objects are still there.
    Signal<> quitting;
    Signal<> lowMemory;

    /// Frames a second in a window; 0 or less means the display's own rate.
    int targetFrameRate = 0;
    /// The steps a second of ambient motion (`Time::ambientRate`) in a window that draws on the CPU. There a screen on
    /// which only scenery moves is drawn this often; on a GPU it steps with every frame.
    static constexpr int AmbientRateOnTheCpu = 20;

    /// Whether the run was started with `--debug`.
    bool debug = false;

    /// Set by the game once its first screen takes input. The window logs the first frame that it shows after that.
    bool usable = false;

    static Application& Instance() { return Global<Application>(); }
};
