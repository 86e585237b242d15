/*
 * Answers each query straight from the host's Time instance and keeps no state of its own.
 */
#pragma once

#include "app/time/ITimeProvider.h"
#include "platform/core/Time.h"

/// The host's clock and frame time.
class EngineTimeProvider final : public ITimeProvider {
public:
    // With an offset of two hours, 10:00 UTC gives 12:00.
    DateTime Now() const override { return UtcNow() + Time::Instance().utcOffset; }
    DateTime UtcNow() const override { return Time::Instance().utcNow; }
    float DeltaTime() const override { return Time::Instance().deltaTime; }
    float TimeScale() const override { return Time::Instance().timeScale; }
    void TimeScale(float value) override { Time::Instance().timeScale = value; }
};
