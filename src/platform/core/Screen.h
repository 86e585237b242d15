#pragma once

#include "platform/core/Global.h"

#include <algorithm>

/// The game's drawing area, in pixels counted from its bottom left. The host writes it; the rest only read.
struct Screen {
    /// The strips along each edge that a notch or a system bar covers.
    struct Insets {
        int left = 0, right = 0, bottom = 0, top = 0;
    };

    int width = 540;
    int height = 960;
    Insets unsafe;
    /// How much wider the window is. The screen stands in its middle, with a backdrop on both sides.
    int spareWidth = 0;

    static constexpr int PortraitWidth(int height) { return height * 9 / 16; }

    /// Fills the window's height, and as much of its width as keeps the screen a portrait.
    void FitInto(int windowWidth, int windowHeight) {
        height = windowHeight;
        width = std::clamp(PortraitWidth(windowHeight), 1, windowWidth);
        spareWidth = windowWidth - width;
    }

    /// From the window's left edge to the screen's.
    int left() const { return spareWidth / 2; }

    static Screen& Instance() { return Global<Screen>(); }
};
