/*
 * Journals analytics calls while collection is on. The user's id and properties are stored first
 * and then reported, so that SetCollectionEnabled can report them later.
 */
#include "platform/vendors/AnalyticsClient.h"

#include "platform/storage/Journal.h"

namespace {

constexpr std::string_view AnalyticsService = "analytics";

} // namespace

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
    Journal::Append(AnalyticsService, "setCollectionEnabled", {{"enabled", enabled}});
    // Only a change from off to on reports what waited. Off to off also gets past this line, but
    // the report methods then write nothing.
    if (std::exchange(_collecting, enabled))
        return;
    ReportUserId();
    for (const auto& [name, value] : _userProperties)
        ReportUserProperty(name);
}

void AnalyticsClient::SetUserId(std::string id) {
    _userId = std::move(id);
    ReportUserId();
}

void AnalyticsClient::SetUserProperty(const std::string& name, std::string value) {
    _userProperties[name] = std::move(value);
    ReportUserProperty(name);
}

void AnalyticsClient::LogEvent(std::string_view name, const Parameters& parameters) const {
    if (_collecting)
        Journal::AppendEvent(AnalyticsService, "logEvent", {{"name", name}}, parameters);
}

void AnalyticsClient::ReportUserId() const {
    // An empty id counts as none and is not reported.
    if (_collecting && !_userId.empty())
        Journal::Append(AnalyticsService, "setUserId", {{"id", _userId}});
}

void AnalyticsClient::ReportUserProperty(const std::string& name) const {
    // The property must already be stored, since at() throws for an unknown name.
    if (_collecting)
        Journal::Append(AnalyticsService, "setUserProperty", {{"name", name}, {"value", _userProperties.at(name)}});
}
