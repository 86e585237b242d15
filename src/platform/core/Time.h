#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Global.h"

/// The frame time and the wall clock. The host writes them, so a run can be given any clock; the rest only read.
struct Time {
    /// Seconds since the last frame, times `timeScale`.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    /// The sums of the two deltas since the start.
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;

    DateTime utcNow{DateTime::UnixEpochTicks};
    /// Local time minus UTC.
    TimeSpan utcOffset;

    static Time& Instance() { return Global<Time>(); }

    /// Begins a frame that follows the last one by `seconds`. The wall clock is set apart from this.
    void BeginFrame(float seconds) {
        unscaledDeltaTime = seconds;
        deltaTime = seconds * timeScale;
        unscaledTime += unscaledDeltaTime;
        time += deltaTime;
        ++frameCount;
    }
};
