#include "services/privacy/PrivacyService.h"

#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"
#include "services/privacy/LtvPrediction.h"

namespace {

// The delay doubles after each failure, which makes three tries.
constexpr int FirstRetrySeconds = 3;
constexpr int LongestRetrySeconds = 12;

} // namespace

void PrivacyService::SendLtvPredictionRequest(ResponseCallback onComplete) {
    Send(LtvPredictionRequest::Gather(_contexts).ToJson(), onComplete, FirstRetrySeconds, {});
}

void PrivacyService::RequestTrackingAuthorization(
    const std::function<void(TrackingAuthorizationStatus)>& onStatus) const {
    Console::Log("RequestTrackingAuthorization");
    if (onStatus)
        onStatus(GetTrackingAuthorizationStatus());
}

void PrivacyService::UpdateConversionValue(int conversionValue) const {
    _logger.Info("UpdateConversionValue {}", conversionValue);
}

void PrivacyService::Send(const std::string& json, const ResponseCallback& onComplete, int retryDelay,
                          const WebResponse& lastResponse) {
    if (retryDelay > LongestRetrySeconds) {
        onComplete(lastResponse);
        return;
    }
    const auto build = [&](WebRequest& request) {
        request.body = json;
        request.headers["Content-Type"] = "application/json";
    };
    const auto onResponse = [this, json, onComplete, retryDelay](const WebResponse& response) {
        if (response.Success) {
            onComplete(response);
            return;
        }
        const auto retry = [=, this] { Send(json, onComplete, retryDelay * 2, response); };
        Tweens::After(this, static_cast<float>(retryDelay), retry).InRealTime();
    };
    const std::string url = LtvPredictionAppConfigExtension::BuildLtvPredictionUrl(_config.app());
    WebRequestHelper::SendWebRequest(this, url, "POST", build, onResponse);
}
