#pragma once

#include "platform/core/Global.h"

/// The game's drawing area, in pixels counted from its bottom left. The host writes it; the rest only read.
struct Screen {
    /// The strips along each edge that a notch or a system bar covers.
    struct Insets {
        int left = 0, right = 0, bottom = 0, top = 0;
    };

    int width = 540;
    int height = 960;
    Insets unsafe;

    static Screen& Instance() { return Global<Screen>(); }
};
