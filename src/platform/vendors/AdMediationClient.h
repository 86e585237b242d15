#pragma once

#include "platform/core/Global.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/vendors/IAdPresenter.h"

#include <array>

/// Loads and shows ads; "ads" in the journal. It holds one ad of each kind and one banner, and locally all are test
/// ads, shown by an `IAdPresenter`. Every event comes on a later frame than the call that causes it.
class AdMediationClient {
public:
    /// How long a rewarded ad must stay open to pay.
    static constexpr double RewardSeconds = 3;

    /// A load ends in `loaded` or `loadFailed`. A show ends in `displayFailed`, or in `displayed` and later `hidden`.
    struct Events {
        Signal<const AdInfo&> loaded, displayed, clicked, hidden;
        Signal<AdError> loadFailed, displayFailed;
    };

    static AdMediationClient& Instance() { return Global<AdMediationClient>(); }

    Signal<> initialized;
    Events& events(AdKind kind) { return SlotOf(kind).events; }
    /// Comes before the ad's `hidden`.
    Signal<const AdReward&> rewardReceived;
    Signal<const AdInfo&> bannerClicked;

    /// The key is never journalled.
    void SetSdkKey(std::string_view key);
    void Initialize();
    void SetAgeRestrictedUser(bool restricted);
    void SetHasUserConsent(bool consent);
    void SetDoNotSell(bool doNotSell);
    void SetUserId(std::string_view id) const;
    /// Where the service takes the player to be.
    std::string countryCode() const;

    void Load(AdKind kind, std::string_view adUnitId);
    bool IsReady(AdKind kind) const { return _slots[static_cast<size_t>(kind)].ready; }
    /// Uses up the loaded ad.
    void Show(AdKind kind);

    /// Creating it again only moves it.
    void CreateBanner(std::string_view adUnitId, BannerPlacement placement);
    /// These do nothing more than journal while there is no banner.
    void ShowBanner();
    void HideBanner();
    void SetBannerBackgroundColor(Color color);
    void DestroyBanner();

    void ShowDebugger();

    /// For the presenter. Without one, a show fails with `NoActivity`.
    void SetPresenter(Handle<IAdPresenter> presenter);
    void CloseAd();
    void ClickAd();
    void ClickBanner();
    /// 0 once the reward is earned, and when no rewarded ad shows.
    double secondsUntilReward() const { return _secondsUntilReward; }

    /// For the host.
    bool showingAd() const { return _showing.has_value(); }
    void Update();

private:
    struct Slot {
        Events events;
        AdInfo ad;
        bool ready = false;
    };
    struct Banner {
        AdInfo ad;
        BannerPlacement placement = BannerPlacement::BottomCenter;
        Color background = Color::White;
        bool visible = false;
    };

    Slot& SlotOf(AdKind kind) { return _slots[static_cast<size_t>(kind)]; }
    void Later(std::function<void()> step) const;
    void FinishLoad(AdKind kind, const std::string& adUnitId);
    void Display(AdKind kind);
    void PresentBanner();

    Scope _scope;
    Handle<IAdPresenter> _presenter;
    bool _started = false;
    bool _hasSdkKey = false;
    std::optional<bool> _ageRestricted, _consent, _doNotSell;
    std::array<Slot, 2> _slots;
    std::optional<AdKind> _showing;
    double _secondsUntilReward = 0;
    std::optional<Banner> _banner;
    bool _bannerPresented = false;
};
