#pragma once

#include "platform/core/Global.h"
#include "platform/storage/Parameter.h"

/// The engine's own analytics and performance reporting; "engineAnalytics" in the journal. It reports events only while
/// it is both initialized and enabled.
class EngineAnalyticsClient {
public:
    /// The service's standard level events.
    static constexpr std::string_view LevelStart = "level_start", LevelComplete = "level_complete",
                                      LevelQuit = "level_quit", LevelFail = "level_fail", LevelSkip = "level_skip";

    static EngineAnalyticsClient& Instance() { return Global<EngineAnalyticsClient>(); }

    /// Switched off, the service waits for `ResumeInitialization`.
    void SetInitializeOnStartup(bool enabled);
    void ResumeInitialization();

    void SetEnabled(bool enabled);
    void SetDeviceStatisticsEnabled(bool enabled) const;
    void SetLimitUserTracking(bool enabled) const;
    void SetPerformanceReportingEnabled(bool enabled) const;

    void LogCustomEvent(std::string_view name, const Parameters& values = {}) const;
    void LogLevelEvent(std::string_view name, int32_t index, const Parameters& values = {}) const;

private:
    void LogEvent(const Parameters& args, const Parameters& values) const;

    bool _initialized = true;
    bool _enabled = false;
};
