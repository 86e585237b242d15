#pragma once

#include "app/core/Singleton.h"
#include "app/time/ITimeProvider.h"

/// The clock that systems read.
class TimeService final : public Singleton<TimeService> {
public:
    explicit TimeService(std::unique_ptr<ITimeProvider> timeProvider) : _timeProvider(std::move(timeProvider)) {}

    /// The units of a readable span.
    std::string D = "d", H = "h", M = "m", S = "s";

    DateTime Now() const { return _timeProvider->Now(); }
    DateTime UtcNow() const { return _timeProvider->UtcNow(); }
    float DeltaTime() const { return _timeProvider->DeltaTime(); }
    float TimeScale() const { return _timeProvider->TimeScale(); }
    void TimeScale(float value) { _timeProvider->TimeScale(value); }

    /// The span in its two largest units, such as "2d 5h", for a countdown. One that is over is "0s".
    std::string GetReadableTimeSpan(DateTime startDate, DateTime endDate) const;

private:
    std::unique_ptr<ITimeProvider> _timeProvider;
};
