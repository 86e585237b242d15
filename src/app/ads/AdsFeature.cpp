/*
 * Assembles the ad systems: one makes the service, five tie a component each to a key in the save,
 * and one moves the banner with the active game. The service's system is added first, because the
 * banner system reaches for `AdService::Instance()`.
 */
#include "app/ads/AdsFeature.h"

#include "app/ads/AdService.h"
#include "app/userdata/UserDataSystem.h"

namespace {

class InitAdsSystem final : public System {
public:
    InitAdsSystem(Contexts& contexts, AdsFeature::ProviderFactory makeProvider)
        : System(contexts), _makeProvider(std::move(makeProvider)) {}

    // The factory runs here and not in the constructor, so no provider exists until the systems
    // are initialized.
    void Initialize() override { AdService::MakeInstance(_contexts, _makeProvider(_contexts)); }

private:
    AdsFeature::ProviderFactory _makeProvider;
};

template <class Record>
struct AdsUserDataSystem final : UserDataSystem<AppEntity, Record> {
    // `name` becomes the end of the save key, so renaming one would leave the value stored under
    // the old key unread.
    AdsUserDataSystem(Contexts& contexts, const std::string& name)
        : UserDataSystem<AppEntity, Record>(contexts, {.Key = "Tessaro.Ads." + name}) {}
};

using AdsDisabledUserDataSystem = AdsUserDataSystem<AdsDisabledComponent>;
using TotalInterstitialsUserDataSystem = AdsUserDataSystem<TotalInterstitialsComponent>;
using TotalInterstitialsFirstSessionUserDataSystem = AdsUserDataSystem<TotalInterstitialsFirstSessionComponent>;
using TotalRewardedVideosUserDataSystem = AdsUserDataSystem<TotalRewardedVideosComponent>;
using TotalRewardedVideosFirstSessionUserDataSystem = AdsUserDataSystem<TotalRewardedVideosFirstSessionComponent>;

class EnableBannerSystem final : public AppReactiveSystem {
public:
    explicit EnableBannerSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::ActiveGame.AddedOrRemoved()) {}

private:
    // Goes by the flag as it stands now, not by the entities collected, so several changes before
    // one run lead to a single call for the final state.
    void Execute(const AppEntities&) override {
        if (_app.isActiveGame())
            AdService::Instance().ShowBanner();
        else
            AdService::Instance().DestroyBanner();
    }
};

} // namespace

AdsFeature::AdsFeature(Contexts& contexts, ProviderFactory makeProvider) {
    Add<InitAdsSystem>(contexts, std::move(makeProvider));
    Add<AdsDisabledUserDataSystem>(contexts, "AreAdsDisabled");
    Add<TotalInterstitialsUserDataSystem>(contexts, "TotalInterstitials");
    Add<TotalInterstitialsFirstSessionUserDataSystem>(contexts, "TotalInterstitialsFirstSession");
    Add<TotalRewardedVideosUserDataSystem>(contexts, "TotalRewardedVideos");
    Add<TotalRewardedVideosFirstSessionUserDataSystem>(contexts, "TotalRewardedVideosFirstSession");
    Add<EnableBannerSystem>(contexts);
}
