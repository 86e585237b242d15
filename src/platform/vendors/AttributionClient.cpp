/*
 * Journals what an attribution service would be told. SetEnabled and Start each set one of the two
 * flags behind reporting(), in either order. The switches and the start itself are journalled
 * regardless, while packages, session parameters and events are dropped, not kept for later, until
 * both flags are set.
 */
#include "platform/vendors/AttributionClient.h"

#include "platform/storage/Journal.h"
#include "platform/vendors/KeptId.h"

namespace {

constexpr std::string_view AttributionService = "attribution";

} // namespace

void AttributionClient::SetEnabled(bool enabled) {
    _enabled = enabled;
    Journal::Append(AttributionService, "setEnabled", {{"enabled", enabled}});
}

void AttributionClient::DisablePartnerSharing() const {
    Journal::Append(AttributionService, "disablePartnerSharing");
}

void AttributionClient::Start(const AttributionSetup& setup) {
    _started = true;
    // The entry is written even while switched off; the token and the secret are left out of it.
    Journal::Append(AttributionService, "start",
                    {{"environment", setup.environment},
                     {"delayStart", setup.delayStartSeconds},
                     {"logLevel", static_cast<int>(setup.logLevel)},
                     {"allowSuppressLogLevel", setup.allowSuppressLogLevel}});
    // A lower level lets more through: Verbose (1), Debug (2) and Info (3) log this line, Warn (4)
    // and above do not. An empty log function is skipped.
    if (setup.log && setup.logLevel <= AttributionLogLevel::Info)
        setup.log(_enabled ? "Attribution started" : "Attribution started, switched off");
}

void AttributionClient::SendFirstPackages() const {
    if (reporting())
        Journal::Append(AttributionService, "sendFirstPackages");
}

void AttributionClient::AddSessionCallbackParameter(std::string_view name, std::string_view value) const {
    if (reporting())
        Journal::Append(AttributionService, "addSessionCallbackParameter", {{"name", name}, {"value", value}});
}

void AttributionClient::RemoveSessionCallbackParameter(std::string_view name) const {
    if (reporting())
        Journal::Append(AttributionService, "removeSessionCallbackParameter", {{"name", name}});
}

void AttributionClient::TrackEvent(std::string_view token, const Parameters& callbackParameters) const {
    if (reporting())
        Journal::AppendEvent(AttributionService, "trackEvent", {{"token", token}}, callbackParameters);
}

std::string AttributionClient::deviceId() const {
    return reporting() ? KeptId("attribution") : "";
}
