#pragma once

#include "platform/core/Global.h"
#include "platform/core/Lifetime.h"
#include "platform/storage/Parameter.h"

#include <functional>

/// The social network's app events; "social" in the journal. It reports none until event logging is switched on.
class SocialClient {
public:
    static SocialClient& Instance() { return Global<SocialClient>(); }

    void Initialize(Lifetime owner, std::function<void()> onInitialized) const;

    void SetAdvertiserIdCollectionEnabled(bool enabled) const;
    void SetAutomaticEventLoggingEnabled(bool enabled);
    void SetAdvertiserTrackingEnabled(bool enabled) const;
    void SetDataProcessingOptions(const std::vector<std::string>& options) const;
    /// The same, for the ads of its audience network.
    void SetAudienceDataProcessingOptions(const std::vector<std::string>& options) const;

    void ActivateApp() const;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum = {},
                     const Parameters& parameters = {}) const;

private:
    bool _logging = false;
};
