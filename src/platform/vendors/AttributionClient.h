#pragma once

#include "platform/core/Global.h"
#include "platform/storage/Parameter.h"
#include "platform/vendors/AttributionLogLevel.h"

#include <array>
#include <functional>

/// What the attribution client starts with. The token and the secret are never journalled.
struct AttributionSetup {
    std::string appToken;
    std::string environment = "Production";
    bool allowSuppressLogLevel = false;
    /// How long the service holds back what it is given, unless `SendFirstPackages` comes sooner.
    double delayStartSeconds = 0;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    std::function<void(std::string_view)> log;
    int64_t secretId = 0;
    std::array<int64_t, 4> secretInfo{};
};

/// Tells which campaign an install came from; "attribution" in the journal. It reports only once it is both started and
/// enabled.
class AttributionClient {
public:
    static AttributionClient& Instance() { return Global<AttributionClient>(); }

    void SetEnabled(bool enabled);
    void DisablePartnerSharing() const;
    void Start(const AttributionSetup& setup);
    void SendFirstPackages() const;

    void AddSessionCallbackParameter(std::string_view name, std::string_view value) const;
    void RemoveSessionCallbackParameter(std::string_view name) const;
    void TrackEvent(std::string_view token, const Parameters& callbackParameters = {}) const;

    /// The service's own id for this device; empty while it does not report.
    std::string deviceId() const;

private:
    bool reporting() const { return _started && _enabled; }

    bool _started = false;
    bool _enabled = false;
};
