/*
 * Takes the ad client through loading, showing, clicking and closing, and compares the callbacks
 * heard, in order, with a list. The fixture subscribes to the client's events, gives it a
 * presenter that merely remembers what it was told to draw, and then initializes it. A test sets
 * the shared ServiceBehaviour, asks for an ad and runs frames, each of which moves the clock and
 * then updates the vendors.
 */
#include "platform/vendors/AdMediationClient.h"

#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/vendors/ServiceBehaviour.h"
#include "platform/vendors/Vendors.h"
#include "support/ProcessTest.h"

using testing::ElementsAre;

namespace {

struct NotingPresenter final : Tracked, IAdPresenter {
    void ShowAd(AdKind kind) override {
        // The planted error comes before the card is set, so a failed show leaves no trace of a
        // card.
        Require(!broken, "planted");
        card = kind;
    }
    void HideAd() override { card.reset(); }
    void ShowBanner(BannerPlacement placement, Color background) override { banner = {placement, background}; }
    void HideBanner() override { banner.reset(); }
    void ShowDebugger(const std::vector<std::string>& lines) override { debugger = lines; }

    bool broken = false;
    std::optional<AdKind> card;
    std::optional<std::pair<BannerPlacement, Color>> banner;
    std::vector<std::string> debugger;
};

class AdMediationClientTest : public ProcessTest {
protected:
    AdMediationClientTest() {
        const Lifetime always = Lifetime::Forever();
        for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
            ads.events(kind).displayed.Add(always, Note("displayed"));
            ads.events(kind).clicked.Add(always, Note("clicked"));
            ads.events(kind).hidden.Add(always, Note("hidden"));
            ads.events(kind).loadFailed.Add(always, [this](AdError e) { heard.push_back("load " + NameOf(e)); });
            ads.events(kind).displayFailed.Add(always, [this](AdError e) { heard.push_back("show " + NameOf(e)); });
        }
        ads.rewardReceived.Add(always, [this](const AdReward&) { heard.emplace_back("reward"); });
        ads.bannerClicked.Add(always, Note("banner"));
        ads.SetPresenter(*presenter);
        ads.Initialize();
        // Read back as the last word of each noted line, such as "displayed unit 0.5".
        behaviour.revenue = 0.5;
    }

    // The name is captured by value, since the handler outlives this call.
    std::function<void(const AdInfo&)> Note(std::string event) {
        return [this, event](const AdInfo& ad) {
            heard.push_back(fmt::format("{} {} {}", event, ad.adUnitId, ad.revenue));
        };
    }

    void RunFrames(int count = 1) {
        while (count-- > 0) {
            Time::Instance().BeginFrame(1 / 60.0f);
            Vendors::Update();
        }
    }

    // The frame after Load lets its answer arrive before Show asks for the ad; the frame after
    // Show does the same for the outcome.
    void LoadAndShow(AdKind kind) {
        ads.Load(kind, "unit");
        RunFrames();
        ads.Show(kind);
        RunFrames();
    }

    AdMediationClient& ads = AdMediationClient::Instance();
    ServiceBehaviour& behaviour = ServiceBehaviour::Instance();
    // Optional so that a test can destroy the presenter while the client still has it set.
    std::optional<NotingPresenter> presenter{std::in_place};
    std::vector<std::string> heard;
};

} // namespace

TEST_F(AdMediationClientTest, AnInterstitialShowsUntilClosedAndIsUsedUp) {
    LoadAndShow(AdKind::Interstitial);
    RunFrames(600);
    EXPECT_EQ(presenter->card, AdKind::Interstitial);
    // The ad counts as spent while it is still on screen, not first when it closes.
    EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
    ads.ClickAd();
    ads.CloseAd();
    // A second close must not be heard as a second "hidden".
    ads.CloseAd();
    EXPECT_FALSE(presenter->card || ads.showingAd());
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("displayed unit 0.5", "clicked unit 0.5", "hidden unit 0.5"));
}

TEST_F(AdMediationClientTest, ARewardedAdPaysOnceAfterThreeRealSeconds) {
    // With game time stopped, the reward can only come from time that ignores the scale.
    Time::Instance().timeScale = 0;
    // At 1/60 s a frame, 180 frames make three seconds: 179 after LoadAndShow pay nothing, 180 pay
    // once and 600 still pay once.
    for (const auto& [frames, rewards] : {std::pair{179, 0}, {180, 1}, {600, 1}}) {
        heard.clear();
        LoadAndShow(AdKind::Rewarded);
        RunFrames(frames);
        ads.CloseAd();
        // Longer than three seconds, so a count that went on after closing would show up as a late
        // reward.
        RunFrames(200);
        EXPECT_EQ(std::ranges::count(heard, "reward"), rewards) << frames;
        EXPECT_EQ(heard.back(), "hidden unit 0.5");
    }
}

TEST_F(AdMediationClientTest, EveryRequestThatCannotBeMetIsAnswered) {
    behaviour.noFill = true;
    LoadAndShow(AdKind::Rewarded);
    // Assigning a whole new value also puts noFill and the revenue back to their defaults.
    behaviour = {.displayFails = true};
    LoadAndShow(AdKind::Rewarded);
    behaviour = {.revenue = 1};
    presenter->broken = true;
    ExpectCaughtErrors(1);
    LoadAndShow(AdKind::Rewarded);
    presenter->broken = false;
    LoadAndShow(AdKind::Rewarded);
    LoadAndShow(AdKind::Interstitial);
    // Destroyed with the rewarded ad still up, which ends that ad as "hidden"; the next request
    // finds no presenter and is answered NoActivity.
    presenter.reset();
    LoadAndShow(AdKind::Rewarded);
    EXPECT_THAT(heard,
                ElementsAre("load NoFill", "show FullscreenAdNotReady", "show Unspecified", "show Unspecified",
                            "displayed unit 1", "show FullscreenAdAlreadyShowing", "hidden unit 1", "show NoActivity"));
    EXPECT_EQ(NameOf(static_cast<AdError>(-7)), "-7");
}

TEST_F(AdMediationClientTest, ThereIsOneBannerHoweverOftenItIsCreated) {
    ads.ShowBanner();
    ads.CreateBanner("strip", BannerPlacement::BottomCenter);
    EXPECT_FALSE(presenter->banner);
    ads.ShowBanner();
    ads.SetBannerBackgroundColor(Color::Red);
    // A second creation moves the banner that stands, which stays shown and keeps its red
    // background.
    ads.CreateBanner("strip", BannerPlacement::TopCenter);
    EXPECT_EQ(presenter->banner, std::pair(BannerPlacement::TopCenter, Color::Red));
    ads.ShowDebugger();
    EXPECT_THAT(presenter->debugger, testing::IsSupersetOf({"Banner shown: yes", "Consent: not set"}));
    ads.ClickBanner();
    ads.DestroyBanner();
    // The banner is gone by now, so of the two clicks one is heard.
    ads.ClickBanner();
    RunFrames();
    EXPECT_FALSE(presenter->banner);
    EXPECT_THAT(heard, ElementsAre("banner strip 0.5"));
}
