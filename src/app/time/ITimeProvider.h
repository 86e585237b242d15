#pragma once

#include "platform/core/DateTime.h"

/// Where the time service gets its time.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// Local time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// The seconds that the last frame took, times the time scale.
    virtual float DeltaTime() const = 0;
    virtual float TimeScale() const = 0;
    virtual void TimeScale(float value) = 0;
};
