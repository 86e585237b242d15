/*
 * Journals the engine's analytics switches and events. Switches are always written, but only two
 * of them are also stored: _initialized and _enabled, which together decide in LogEvent whether an
 * event is written or dropped.
 */
#include "platform/vendors/EngineAnalyticsClient.h"

#include "platform/storage/Journal.h"

namespace {

constexpr std::string_view EngineAnalyticsService = "engineAnalytics";

void JournalEngineSwitch(std::string_view op, bool enabled) {
    Journal::Append(EngineAnalyticsService, op, {{"enabled", enabled}});
}

} // namespace

// Passing false holds events back even if the service was already running; passing true has the
// same effect on them as ResumeInitialization.
void EngineAnalyticsClient::SetInitializeOnStartup(bool enabled) {
    _initialized = enabled;
    JournalEngineSwitch("setInitializeOnStartup", enabled);
}

void EngineAnalyticsClient::ResumeInitialization() {
    _initialized = true;
    Journal::Append(EngineAnalyticsService, "resumeInitialization");
}

void EngineAnalyticsClient::SetEnabled(bool enabled) {
    _enabled = enabled;
    JournalEngineSwitch("setEnabled", enabled);
}

// This switch and the two below are only journalled and do not affect which events pass.
void EngineAnalyticsClient::SetDeviceStatisticsEnabled(bool enabled) const {
    JournalEngineSwitch("setDeviceStatisticsEnabled", enabled);
}

void EngineAnalyticsClient::SetLimitUserTracking(bool enabled) const {
    JournalEngineSwitch("setLimitUserTracking", enabled);
}

void EngineAnalyticsClient::SetPerformanceReportingEnabled(bool enabled) const {
    JournalEngineSwitch("setPerformanceReportingEnabled", enabled);
}

void EngineAnalyticsClient::LogCustomEvent(std::string_view name, const Parameters& values) const {
    LogEvent({{"name", name}}, values);
}

void EngineAnalyticsClient::LogLevelEvent(std::string_view name, int32_t index, const Parameters& values) const {
    // The index joins the name among the entry's own arguments, apart from the caller's values.
    LogEvent({{"name", name}, {"index", index}}, values);
}

void EngineAnalyticsClient::LogEvent(const Parameters& args, const Parameters& values) const {
    // _enabled starts out false, so events are dropped until SetEnabled(true).
    if (_initialized && _enabled)
        Journal::AppendEvent(EngineAnalyticsService, "logEvent", args, values);
}
