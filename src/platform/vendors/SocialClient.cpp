/*
 * Writes the calls to the journal under "social". Settings are recorded whatever the state, while
 * `ActivateApp` and `LogAppEvent` do nothing unless `_logging` is on.
 */
#include "platform/vendors/SocialClient.h"

#include "platform/core/Numbers.h"
#include "platform/storage/Journal.h"
#include "platform/vendors/LaterAnswers.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view SocialService = "social";

// Joins the options into one text, so "A" and "B" are recorded as "A,B" and an empty list as an
// empty text.
void JournalOptions(std::string_view op, const std::vector<std::string>& options) {
    Journal::Append(SocialService, op, {{"options", fmt::to_string(fmt::join(options, ","))}});
}

} // namespace

void SocialClient::Initialize(Lifetime owner, std::function<void()> onInitialized) const {
    Journal::Append(SocialService, "initialize");
    // The callback is queued rather than called here, so the caller can finish its own set-up
    // first.
    LaterAnswers::Add(owner, std::move(onInitialized));
}

void SocialClient::SetAdvertiserIdCollectionEnabled(bool enabled) const {
    Journal::Append(SocialService, "setAdvertiserIdCollectionEnabled", {{"enabled", enabled}});
}

// The one setting that changes what this class does; the other setters only leave a record.
void SocialClient::SetAutomaticEventLoggingEnabled(bool enabled) {
    _logging = enabled;
    Journal::Append(SocialService, "setAutomaticEventLoggingEnabled", {{"enabled", enabled}});
}

void SocialClient::SetAdvertiserTrackingEnabled(bool enabled) const {
    Journal::Append(SocialService, "setAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void SocialClient::SetDataProcessingOptions(const std::vector<std::string>& options) const {
    JournalOptions("setDataProcessingOptions", options);
}

void SocialClient::SetAudienceDataProcessingOptions(const std::vector<std::string>& options) const {
    JournalOptions("setAudienceDataProcessingOptions", options);
}

// Has to follow the switching on of event logging, or the activation goes unrecorded.
void SocialClient::ActivateApp() const {
    if (_logging)
        Journal::Append(SocialService, "activateApp");
}

void SocialClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                               const Parameters& parameters) const {
    // Events that come while logging is off are dropped, not held back for later.
    if (!_logging)
        return;
    // The event's name and sum are passed apart from the caller's own parameters; the sum is left
    // out entirely when there is none.
    Parameters args{{"name", name}};
    // As the decimal that the float stands for, not as the double that it widens to: 0.02, not 0.0199999995.
    if (valueToSum)
        args.emplace_back("valueToSum", ParseNumber<double>(fmt::to_string(*valueToSum)).value_or(*valueToSum));
    Journal::AppendEvent(SocialService, "logEvent", args, parameters);
}
