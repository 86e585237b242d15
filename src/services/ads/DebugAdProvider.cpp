/*
 * Stands in for a real ad service by logging requests, sending the show events to tracking with
 * fixed values, and answering callbacks from a timer. The rewarded video's availability flag is
 * the only app state it changes: the constructor sets it, and `ShowRewardedVideo` clears it until
 * a second timer sets it again. `SetConsent` has nothing to start, so it raises `OnInitialized` at
 * once.
 */
#include "services/ads/DebugAdProvider.h"

#include "app/locale/LocaleService.h"
#include "app/logging/ValueText.h"
#include "app/tracking/TrackingService.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/UiBanner.h"

namespace {

// Both times count from the same call: the answer comes after 1 second and the video is available
// again after 3, so the flag stays off for about 2 seconds after the answer.
constexpr float FakeAdSeconds = 1, FakeReloadSeconds = 3;
constexpr double FakeRevenue = 0.1;
constexpr const char *FakeFunnel = "debug", *FakeNetwork = "debug", *FakeAdUnit = "test";

} // namespace

DebugAdProvider::DebugAdProvider(Contexts& contexts) : ContextsUser(contexts) {
    _app.isRewardedVideoAvailable(true);
}

void DebugAdProvider::SetConsent(bool consent) {
    _logger.Info("DebugAdProvider has consent: {}", BoolText(consent));
    OnInitialized.Invoke();
}

void DebugAdProvider::SetBannerBackgroundColor(Color color) {
    _logger.Debug("SetBannerBackgroundColor RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
    // With no banner in the scene the colour is dropped, not kept for later.
    if (const Handle<UiBanner> banner = Scenes::FindFirst<UiBanner>())
        banner->SetBannerBackgroundColor(color);
}

void DebugAdProvider::ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) {
    _logger.Debug("ShowInterstitial {}", trigger);
    TrackingService::Instance().TrackInterstitialShow(trigger, FakeFunnel, FakeRevenue,
                                                      LocaleService::Instance().Region(), FakeNetwork, FakeAdUnit);
    SucceedSoon(std::move(onComplete));
}

void DebugAdProvider::ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                                        std::function<void()>) {
    _logger.Debug("ShowRewardedVideo {}", trigger);
    TrackingService::Instance().TrackRewardedVideoShow(trigger, FakeFunnel);
    SucceedSoon(std::move(onRewardedVideo));
    _app.isRewardedVideoAvailable(false);
    Tweens::After(this, FakeReloadSeconds, [this] { _app.isRewardedVideoAvailable(true); }).InRealTime();
}

void DebugAdProvider::OnAppPause(bool paused) {
    _logger.Debug("{}", BoolText(paused));
}

void DebugAdProvider::SucceedSoon(std::function<void(bool)> onResult) {
    // An empty callback starts no timer. Otherwise `bind_front` fixes the result to true.
    if (onResult)
        Tweens::After(this, FakeAdSeconds, std::bind_front(std::move(onResult), true)).InRealTime();
}
