#pragma once

#include "app/core/Singleton.h"
#include "app/logging/Logger.h"
#include "app/web/WebRequestHelper.h"
#include "model/System.h"

/// Asks the prediction server what the player is likely to earn, and answers the system's tracking question, which on
/// this platform is never put to the player.
class PrivacyService final : public Singleton<PrivacyService>, public Tracked, ContextsUser {
public:
    using ResponseCallback = std::function<void(const WebResponse&)>;

    explicit PrivacyService(Contexts& contexts) : ContextsUser(contexts) {}

    /// Sends the player's present figures, up to three times, and hands over the last response.
    void SendLtvPredictionRequest(ResponseCallback onComplete);

    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const {
        return TrackingAuthorizationStatus::Authorized;
    }
    bool TrackingAuthorizationRequired() const { return false; }
    /// `onStatus` may be empty.
    void RequestTrackingAuthorization(const std::function<void(TrackingAuthorizationStatus)>& onStatus) const;

    /// Whether that answer forbids tracking.
    static bool IsRefusal(TrackingAuthorizationStatus status) {
        return status == TrackingAuthorizationStatus::Restricted || status == TrackingAuthorizationStatus::Denied;
    }

    /// This platform has nowhere to put the value but the log.
    void UpdateConversionValue(int conversionValue) const;

private:
    static constexpr Logger _logger{"PrivacyService"};

    void Send(const std::string& json, const ResponseCallback& onComplete, int retryDelay,
              const WebResponse& lastResponse);
};
