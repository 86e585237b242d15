#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Global.h"

#include <cmath>
#include <utility>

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

    /// Motion that nobody follows, such as scenery that sways or a button that breathes, steps on a clock of its own:
    /// `ambientRate` times a second, or with every frame while that is 0. A host that pays for each drawn frame lowers
    /// it, since a screen on which only such motion goes on then changes at that rate. Between two steps the ambient
    /// deltas are 0; at a step they hold all the time since the last one, and `ambientTime` catches up with `time`.
    int ambientRate = 0;
    /// Where that rate is set, every second step is one that slow motions share: a motion that steps once it has
    /// moved a pixel (`ShowsPacedStep`) shows its step there when it would reach the pixel by the next one, so that
    /// the slow motions of a screen change it on the same steps, and fewer frames are drawn.
    bool ambientStepShared = false;
    float ambientDeltaTime = 0;
    float ambientUnscaledDeltaTime = 0;
    double ambientTime = 0;
    /// The ambient clock of the world's scenery, such as the water: `ambientTime` less the steps taken while
    /// `sceneryHeld`, which the game sets while a popup's dimmer hides the world, so that it holds still there.
    double sceneryTime = 0;
    bool sceneryHeld = false;

    DateTime utcNow{DateTime::UnixEpochTicks};
    /// Local time minus UTC.
    TimeSpan utcOffset;

    static Time& Instance() { return Global<Time>(); }

    /// Whether a motion paced by the pixel shows this step, having moved `moved` pixels since the pose that it shows,
    /// and being about to have moved `next` by the next step: once it has moved a pixel, or on a shared step when it
    /// would by the next. Between shared steps it still never stays a pixel or more behind.
    bool ShowsPacedStep(float moved, float next) const { return moved >= 1 || (ambientStepShared && next >= 1); }

    /// Begins a frame that follows the last one by `seconds`. The wall clock is set apart from this.
    void BeginFrame(float seconds) {
        unscaledDeltaTime = seconds;
        deltaTime = seconds * timeScale;
        unscaledTime += unscaledDeltaTime;
        time += deltaTime;
        ++frameCount;
        StepAmbient();
    }

private:
    void StepAmbient() {
        _ambientOwed += deltaTime;
        _ambientUnscaledOwed += unscaledDeltaTime;
        // The steps fall on a grid of the unscaled clock, so that frames of uneven length keep the rate.
        const auto step = ambientRate > 0 ? static_cast<int64_t>(std::floor(unscaledTime * ambientRate)) : frameCount;
        const bool due = std::exchange(_ambientStep, step) != step;
        ambientDeltaTime = due ? std::exchange(_ambientOwed, 0.0f) : 0;
        ambientUnscaledDeltaTime = due ? std::exchange(_ambientUnscaledOwed, 0.0f) : 0;
        ambientStepShared = due && ambientRate > 0 && step % 2 == 0;
        if (!due)
            return;
        if (sceneryHeld)
            _sceneryHeldFor += time - ambientTime;
        ambientTime = time;
        sceneryTime = ambientTime - _sceneryHeldFor;
    }

    float _ambientOwed = 0, _ambientUnscaledOwed = 0;
    double _sceneryHeldFor = 0;
    int64_t _ambientStep = 0;
};
