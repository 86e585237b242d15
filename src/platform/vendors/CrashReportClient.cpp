/*
 * Subscribes a writer to the errors that ErrorBoundary reports, for as long as collection is on.
 */
#include "platform/vendors/CrashReportClient.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Journal.h"

#include <fmt/chrono.h>

namespace {

constexpr size_t MaxCrashLogBytes = 256 << 10;

void WriteCrashReport(const std::string& message) {
    // The time is UTC, which the "Z" in the format below states.
    const std::tm now = fmt::gmtime(Time::Instance().utcNow.UnixSeconds());
    DataFolder::AppendLine("crashes.log", fmt::format("{:%FT%TZ} {}", now, message), MaxCrashLogBytes);
}

} // namespace

void CrashReportClient::SetCollectionEnabled(bool enabled) {
    Journal::Append("crashReports", "setCollectionEnabled", {{"enabled", enabled}});
    // Dropping the old subscription first keeps a second enabling from writing each error twice.
    _collecting.Reset();
    if (enabled)
        ErrorBoundary::reported().Add(_collecting, WriteCrashReport);
}
