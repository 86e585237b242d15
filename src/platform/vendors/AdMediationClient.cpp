/*
 * Stands in for an ad service: requests are journalled, and their outcome is queued through Later
 * and raised as a signal from there. A fullscreen ad passes from Load through FinishLoad into the
 * slot of its kind; Show uses it up, Display hands it to the presenter, and CloseAd frees the
 * screen. One _showing value serves both kinds, so they exclude each other. Calls that change
 * _banner end in PresentBanner, which brings the presenter in line. The host must keep calling
 * Update, or no reward is ever earned.
 */
#include "platform/vendors/AdMediationClient.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/storage/Journal.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/LaterAnswers.h"
#include "platform/vendors/ServiceBehaviour.h"

#include <fmt/format.h>

namespace {

void JournalAds(std::string_view op, const Parameters& args = {}) {
    Journal::Append("ads", op, args);
}

AdInfo TestAd(std::string_view adUnitId) {
    return {std::string(adUnitId), "Test", ServiceBehaviour::Instance().revenue};
}

// An empty value reads "not set", which keeps a choice never made apart from a refusal.
std::string DebuggerLine(std::string_view label, std::optional<bool> value) {
    return fmt::format("{}: {}", label, !value ? "not set" : *value ? "yes" : "no");
}

} // namespace

void AdMediationClient::SetSdkKey(std::string_view key) {
    _hasSdkKey = !key.empty();
    JournalAds("setSdkKey");
}

void AdMediationClient::Initialize() {
    JournalAds("initialize");
    Later([this] {
        // Set before the signal, so that a load which a listener asks for finds the service
        // started.
        _started = true;
        initialized.Invoke();
    });
}

void AdMediationClient::SetAgeRestrictedUser(bool restricted) {
    _ageRestricted = restricted;
    JournalAds("setAgeRestrictedUser", {{"enabled", restricted}});
}

void AdMediationClient::SetHasUserConsent(bool consent) {
    _consent = consent;
    JournalAds("setHasUserConsent", {{"enabled", consent}});
}

void AdMediationClient::SetDoNotSell(bool doNotSell) {
    _doNotSell = doNotSell;
    JournalAds("setDoNotSell", {{"enabled", doNotSell}});
}

void AdMediationClient::SetUserId(std::string_view id) const {
    JournalAds("setUserId", {{"id", id}});
}

std::string AdMediationClient::countryCode() const {
    return Device::Instance().country();
}

void AdMediationClient::Load(AdKind kind, std::string_view adUnitId) {
    JournalAds("load", {{"kind", NameOf(kind)}, {"adUnitId", adUnitId}});
    Later([this, kind, unit = std::string(adUnitId)] { FinishLoad(kind, unit); });
}

// Whether the service has started is asked when the answer runs, not when Load was called. A
// failed load leaves the slot alone, so an ad loaded earlier stays ready.
void AdMediationClient::FinishLoad(AdKind kind, const std::string& adUnitId) {
    Slot& slot = SlotOf(kind);
    if (!_started || ServiceBehaviour::Instance().noFill)
        return slot.events.loadFailed.Invoke(_started ? AdError::NoFill : AdError::Unspecified);
    slot.ad = TestAd(adUnitId);
    slot.ready = true;
    slot.events.loaded.Invoke(slot.ad);
}

void AdMediationClient::Show(AdKind kind) {
    JournalAds("show", {{"kind", NameOf(kind)}});
    // The ad is used up before Display runs: a second Show right after gets FullscreenAdNotReady,
    // and a display that fails does not give the ad back.
    if (std::exchange(SlotOf(kind).ready, false))
        Later([this, kind] { Display(kind); });
    else
        Later([this, kind] { events(kind).displayFailed.Invoke(AdError::FullscreenAdNotReady); });
}

void AdMediationClient::Display(AdKind kind) {
    Slot& slot = SlotOf(kind);
    if (_showing)
        return slot.events.displayFailed.Invoke(AdError::FullscreenAdAlreadyShowing);
    if (!_presenter)
        return slot.events.displayFailed.Invoke(AdError::NoActivity);
    if (ServiceBehaviour::Instance().displayFails)
        return slot.events.displayFailed.Invoke(AdError::Unspecified);

    // Set before the presenter is called, so that showingAd and secondsUntilReward already hold
    // within ShowAd.
    _showing = kind;
    _secondsUntilReward = kind == AdKind::Rewarded ? RewardSeconds : 0;
    if (ErrorBoundary::Run([&] { _presenter->ShowAd(kind); }))
        return slot.events.displayed.Invoke(slot.ad);
    // Nobody could ever close a card that did not open.
    _showing.reset();
    _secondsUntilReward = 0;
    slot.events.displayFailed.Invoke(AdError::Unspecified);
}

void AdMediationClient::Update() {
    // Without a presenter nobody could close the ad. CloseAd also zeroes the countdown, so no
    // reward follows.
    if (_showing && !_presenter)
        CloseAd();
    if (_secondsUntilReward <= 0)
        return;
    // Stopping at 0 queues the reward once: at 0.5 seconds a frame, 3 falls to 0 on the sixth
    // update, and the seventh returns early above.
    _secondsUntilReward = std::max(_secondsUntilReward - Time::Instance().unscaledDeltaTime, 0.0);
    if (_secondsUntilReward <= 0)
        Later([this] { rewardReceived.Invoke({"reward", 1}); });
}

void AdMediationClient::CloseAd() {
    if (!_showing)
        return;
    // Emptying _showing first makes a repeated call, even one from within HideAd, return at once.
    // The queued step may refer to the slot, which lives in an array member.
    Slot& slot = SlotOf(*std::exchange(_showing, std::nullopt));
    _secondsUntilReward = 0;
    Later([&slot] { slot.events.hidden.Invoke(slot.ad); });
    if (_presenter)
        _presenter->HideAd();
}

void AdMediationClient::ClickAd() {
    if (_showing)
        Later([&slot = SlotOf(*_showing)] { slot.events.clicked.Invoke(slot.ad); });
}

void AdMediationClient::CreateBanner(std::string_view adUnitId, BannerPlacement placement) {
    JournalAds("createBanner", {{"adUnitId", adUnitId}, {"position", NameOf(placement)}});
    // An existing banner keeps its visibility and background; a new one stays hidden until
    // ShowBanner.
    if (!_banner)
        _banner.emplace();
    _banner->ad = TestAd(adUnitId);
    _banner->placement = placement;
    PresentBanner();
}

void AdMediationClient::ShowBanner() {
    JournalAds("showBanner");
    if (_banner)
        _banner->visible = true;
    PresentBanner();
}

void AdMediationClient::HideBanner() {
    JournalAds("hideBanner");
    if (_banner)
        _banner->visible = false;
    PresentBanner();
}

void AdMediationClient::SetBannerBackgroundColor(Color color) {
    JournalAds("setBannerBackgroundColor", {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
    if (_banner)
        _banner->background = color;
    PresentBanner();
}

void AdMediationClient::DestroyBanner() {
    JournalAds("destroyBanner");
    _banner.reset();
    PresentBanner();
}

void AdMediationClient::ClickBanner() {
    // The flag implies a banner, since DestroyBanner ends in PresentBanner, which clears it. The
    // ad is copied because the banner may be gone when the step runs.
    if (_bannerPresented)
        Later([this, ad = _banner->ad] { bannerClicked.Invoke(ad); });
}

// A visible banner is sent again on every call, so that a new placement or colour reaches the
// presenter. Hiding is sent only after a showing.
void AdMediationClient::PresentBanner() {
    const bool visible = _presenter && _banner && _banner->visible && !ServiceBehaviour::Instance().noFill;
    const bool wasVisible = std::exchange(_bannerPresented, visible);
    if (visible)
        _presenter->ShowBanner(_banner->placement, _banner->background);
    else if (wasVisible && _presenter)
        _presenter->HideBanner();
}

void AdMediationClient::ShowDebugger() {
    JournalAds("showDebugger");
    if (_presenter)
        _presenter->ShowDebugger({DebuggerLine("Started", _started), DebuggerLine("Key given", _hasSdkKey),
                                  DebuggerLine("Consent", _consent), DebuggerLine("Do not sell", _doNotSell),
                                  DebuggerLine("Age restricted", _ageRestricted),
                                  DebuggerLine("Interstitial loaded", IsReady(AdKind::Interstitial)),
                                  DebuggerLine("Rewarded ad loaded", IsReady(AdKind::Rewarded)),
                                  DebuggerLine("Banner shown", _bannerPresented), "Country: " + countryCode()});
}

void AdMediationClient::SetPresenter(Handle<IAdPresenter> presenter) {
    _presenter = presenter;
    // The new presenter has shown nothing yet, so it must not be told to hide a banner.
    _bannerPresented = false;
    PresentBanner();
}

void AdMediationClient::Later(std::function<void()> step) const {
    LaterAnswers::Add(_scope, std::move(step));
}
