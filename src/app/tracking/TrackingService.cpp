/*
 * Passes analytics events to the trackers and counts clicks on promoted apps by web request.
 * Events go through Track, which checks consent and keeps one tracker's exception from the others.
 * A promoted app's tap is first tracked, then its click address is built and requested, and the
 * caller's callback runs at the end. Without consent or an address, the request is skipped but the
 * callback still runs.
 */
#include "app/tracking/TrackingService.h"

#include "app/ads/AdService.h"
#include "app/web/WebRequestHelper.h"
#include "model/Contexts.h"
#include "model/ads/XpromoEntryExtension.h"
#include "model/config/IServiceConfig.h"
#include "platform/core/Console.h"
#include "platform/host/Application.h"
#include "platform/vendors/Device.h"
#include "platform/web/PercentEncoding.h"

namespace {

struct InterstitialMilestone {
    int total;
    void (ITracker::*operation)();
};

// Matched by equality, so a milestone is reported only by the ad that brings the total to exactly
// that number.
constexpr InterstitialMilestone InterstitialMilestones[] = {{10, &ITracker::TrackInterstitials10},
                                                            {25, &ITracker::TrackInterstitial25},
                                                            {50, &ITracker::TrackInterstitial50},
                                                            {75, &ITracker::TrackInterstitial75},
                                                            {100, &ITracker::TrackInterstitials100}};

/// Always the last parameter of a click address.
constexpr std::string_view AdvertisingIdParameter = "&gps_adid=";

// Keeps the advertising id out of the log by cutting the address right after the parameter name:
// "&gps_adid=abc" becomes "&gps_adid=***". An address without the parameter is returned unchanged.
std::string WithAdvertisingIdMasked(const std::string& url) {
    const size_t at = url.find(AdvertisingIdParameter);
    return at == std::string::npos ? url : url.substr(0, at + AdvertisingIdParameter.size()) + "***";
}

} // namespace

TrackingService::TrackingService(Contexts& contexts, Trackers tracker)
    : _contexts(contexts), _tracker(std::move(tracker)) {}

// The fallback instance has no trackers, and its consent starts as false, so early callers need no
// check of their own.
TrackingService& TrackingService::Instance() {
    return hasInstance() ? Singleton::Instance() : MakeInstance(Contexts::sharedInstance(), Trackers());
}

void TrackingService::Track(const std::function<void(ITracker&)>& trackAction) {
    if (!_consent)
        return;
    for (const auto& tracker : _tracker) {
        try {
            trackAction(*tracker);
        } catch (const std::exception& error) {
            _logger.Warn("{}", error.what());
        }
    }
}

void TrackingService::TrackInterstitialShow(Text trigger, Text funnel, double revenue, Text country, Text network,
                                            Text adUnitId) {
    // The stored total does not include this ad yet. With 9 stored, total is 10, and the first
    // milestone goes out ahead of the show event. The addition saturates instead of overflowing.
    const int total = SaturatingAdd(_contexts.app.totalInterstitials().Value, 1);
    for (const InterstitialMilestone& milestone : InterstitialMilestones)
        if (milestone.total == total)
            Track(milestone.operation);
    Track([&](ITracker& tracker) {
        tracker.TrackInterstitialShow(trigger, total, funnel, revenue, country, network, adUnitId);
    });
}

void TrackingService::TrackRewardedVideoComplete(Text trigger, Text funnel, double revenue, Text country, Text network,
                                                 Text adUnitId) {
    const int total = SaturatingAdd(_contexts.app.totalRewardedVideos().Value, 1);
    Track([&](ITracker& tracker) {
        tracker.TrackRewardedVideoComplete(trigger, total, funnel, revenue, country, network, adUnitId);
    });
}

void TrackingService::TrackXpromo(const XpromoEntry& entry, std::function<void()> onComplete) {
    Track([&](ITracker& tracker) { tracker.TrackXpromo(entry); });
    // With no endpoint configured the address is empty, and TrackAndRun goes straight to the
    // callback.
    TrackAndRun(BuildAttributedXpromoUrl(XpromoEntryExtension::Tracker(entry)), std::move(onComplete));
}

void TrackingService::TrackAndRun(const std::string& url, std::function<void()> onComplete) {
    if (_consent && !url.empty())
        SilentTrackAndRun(url, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

// Consent is not checked here; TrackAndRun does that. The lambda holds copies of the address and
// the callback, because the response may come after this call has returned. A failed request is
// only logged, so the callback runs either way.
void TrackingService::SilentTrackAndRun(const std::string& url, std::function<void()> onComplete) {
    WebRequestHelper::SendWebRequest(_requests, url, "GET", nullptr, [url, onComplete](const WebResponse& response) {
        if (!response.Success)
            Console::LogWarning("Track and Run failed: {}", WithAdvertisingIdMasked(url));
        if (onComplete)
            onComplete();
    });
}

std::string TrackingService::BuildAttributedXpromoUrl(Text tracker) const {
    const std::string& endpoint = _contexts.config.service().ClickUrl();
    if (endpoint.empty())
        return {};
    GameContext& game = _contexts.game;
    const std::string url =
        fmt::format("{}/{}?campaign=xpromo&adgroup={}_{}&creative={}", endpoint, PercentEncode(tracker),
                    PercentEncode(Application::Identifier), PercentEncode(Application::Version),
                    game.hasCompletedLevels() ? game.completedLevels().Value : 0);
    // The id must stay the last parameter, since the masking for the log drops everything behind
    // it. Without an id, the device's kind and operating system are sent in its place.
    if (const std::string& id = AdService::Instance().AdvertisingId(); !id.empty())
        return fmt::format("{}{}{}", url, AdvertisingIdParameter, PercentEncode(id));
    const Device& device = Device::Instance();
    return fmt::format("{}&device_type={}&os_name={}", url, PercentEncode(device.kind()),
                       PercentEncode(device.operatingSystem()));
}
