#pragma once

/// One frame of the game, the same under every host.
class Frame {
public:
    /// Does everything but draw, `seconds` after the last frame. It needs no graphics context. A step that throws is
    /// reported to the `ErrorBoundary`, and the next one still runs.
    static void Run(float seconds);

    /// Makes the draw list of the present state, for `Graphics` to show or capture.
    static void Compose();
};
