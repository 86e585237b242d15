/*
 * Reports game events to the social client as app events. Most overrides build a parameter list
 * and go through `Log`, which turns the values into texts and sends no amount. Ad impressions and
 * clicks take a path of their own, because they carry an amount of money with the event. The class
 * keeps no state, and the client is fetched anew for each event.
 */
#include "platform/vendors/SocialClient.h"
#include "services/trackers/TrackerValues.h"
#include "services/trackers/Trackers.h"

namespace {

using namespace TrackerValues;

class FacebookTracker final : public ITracker {
public:
    void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) override {
        // The four challenge outcomes have the same parameters and differ only in the event name.
        Challenge("challenge_complete", level, metaData);
    }
    void TrackChallengeLevelFail(int level, const LevelMetaData& metaData) override {
        Challenge("challenge_fail", level, metaData);
    }
    void TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) override {
        Challenge("challenge_retry", level, metaData);
    }
    void TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) override {
        Challenge("challenge_restart", level, metaData);
    }

    void TrackOpenIdleWorld() override { Log("idle_open"); }
    void TrackIdleUpgradeBuilding(int island, int area, int building, int level) override {
        // The first text names the event, the second is the key under which the object's id is
        // sent.
        Upgrade("idle_upgrade_building", "building", island, area, building, level);
    }
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) override {
        Upgrade("idle_upgrade_decoration", "decoration", island, area, decoration, level);
    }
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) override {
        Upgrade("idle_upgrade_island", "island_upgrade", island, area, islandUpgrade, level);
    }
    void TrackIdleLevelUp(int level) override { Log("idle_level", {{"level", level}}); }

    void TrackCompleteAllLevels(int level, bool reused) override {
        Log("level_all_complete", {{"level", level}, {"reused", reused}});
    }
    void TrackLevelStart(int level, int shownLevel, bool reused, Text) override {
        Log("level_start", Level(level, shownLevel, reused));
    }
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        // Completion is the only level event here that adds statistics; the others identify the
        // level and leave their metadata out.
        Log("level_complete",
            Join({Level(level, shownLevel, reused), Statistics(data, TwoDecimalsText(data.Duration))}));
    }
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        Log("level_retry", Level(level, shownLevel, reused));
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        Log("level_fail", Level(level, shownLevel, reused));
    }
    void TrackLevelHint(int level, int shownLevel, bool reused) override {
        Log("level_hint", Level(level, shownLevel, reused));
    }
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        Log("level_skip", Level(level, shownLevel, reused));
    }
    void TrackTutorialComplete(int level) override { Log("tutorial_complete", {{"level", level}}); }

    void TrackSkinUnlocked(Text skinType, Text skinId, int level) override {
        Log("skin_unlocked", Skin(skinType, skinId, level));
    }
    void TrackSkinSelected(Text skinType, Text skinId, int level) override {
        Log("skin_selected", Skin(skinType, skinId, level));
    }
    void TrackSkinSelectorButton() override { Log("skin_selector_button"); }
    void TrackInstagramSkin() override { Log("skin_instagram"); }

    // The counts of interstitials go out under Facebook's standard event names, which have nothing
    // to do with their usual meaning here. A `fb_mobile_search` with the description `50_inters`
    // is a milestone of ads, not a search. This first one puts its text under `fb_level`, the
    // others under the description key.
    void TrackInterstitials10() override { Log("fb_mobile_level_achieved", {{"fb_level", "10_inters"}}); }
    void TrackInterstitial25() override { Log("fb_mobile_achievement_unlocked", {{Description, "25_inters"}}); }
    void TrackInterstitial50() override { Log("fb_mobile_search", {{Description, "50_inters"}}); }
    void TrackInterstitial75() override { Log("fb_mobile_spent_credits", {{Description, "75_inters"}}); }
    void TrackInterstitials100() override { Log("fb_mobile_complete_registration", {{Description, "100_inters"}}); }

    void TrackInterstitialShow(Text trigger, int, Text, double revenue, Text country, Text network,
                               Text adUnitId) override {
        // The revenue is sent twice: as the amount of the event, narrowed to a float, and as the
        // original double through `Earnings`.
        Impression(static_cast<float>(revenue),
                   Join({Ad(Interstitial, trigger), Earnings(revenue, country, network, adUnitId)}));
    }
    void TrackInterstitialClick(Text trigger, Text) override { Click(Interstitial, trigger); }
    void TrackInterstitialFail(Text trigger, Text errorCode, Text) override {
        // The trigger goes under the content type key, as it does for shows and clicks, so
        // failures can be matched with them by place.
        Log("interstitial_fail", {{"error", errorCode}, {ContentType, trigger}});
    }
    void TrackRewardedVideoShow(Text trigger, Text) override {
        // No revenue comes with this call, so a fixed amount stands in for it. The real figure
        // follows in the parameters of the completion event.
        Impression(RewardedImpressionValue, Ad(Rewarded, trigger));
    }
    void TrackRewardedVideoComplete(Text trigger, int, Text, double revenue, Text country, Text network,
                                    Text adUnitId) override {
        // Goes through `Log` and so has no amount of its own. The impression has already counted
        // one for this video, and a second would add to it.
        Log("rewarded_video_complete", Join({Ad(Rewarded, trigger), Earnings(revenue, country, network, adUnitId)}));
    }
    void TrackRewardedVideoClick(Text trigger, Text) override { Click(Rewarded, trigger); }
    void TrackRewardedVideoFail(Text trigger, Text errorCode, Text) override {
        Log("rewarded_video_fail", {{"error", errorCode}, {ContentType, trigger}});
    }
    void TrackXpromo(const XpromoEntry& entry) override {
        // Another standard name put to a different use: the content id `xpromo` marks it as a
        // cross promotion, and the content type holds the entry's name.
        Log("fb_mobile_add_to_wishlist", {{"fb_content_id", "xpromo"}, {ContentType, entry.Name}});
    }

    void TrackRate() override { Log("rate"); }
    void TrackDeeplinkOpen(Text linkId) override { Log("deeplink_open", {{"id", linkId}}); }
    void TrackNotificationOpen(Text messageId) override { Log("notification_open", {{"id", messageId}}); }
    void TrackGdprOptOut(bool advertising, bool analytics) override {
        Log("gdpr_optout", {{"advertising", advertising}, {"analytics", analytics}});
    }
    void TrackNotificationPermission(bool granted) override {
        // Bypasses `Log`, so the flag reaches the client as a boolean and not as a text.
        Client().LogAppEvent("notification_permission", {}, {{"granted", granted}});
    }
    void TrackSafeArea(Text debugString) override { Log("safe_area", {{"safe_area", debugString}}); }
    void TrackSessionStart() override {
        // The app is activated before the first event of the session is logged.
        Client().ActivateApp();
        Log("session_start");
    }
    // Also sent past `Log`, which keeps the duration a number.
    void TrackSessionEnd(int duration) override { Client().LogAppEvent("session_end", {}, {{"duration", duration}}); }

private:
    static constexpr std::string_view ContentType = "fb_content_type", Description = "fb_description";
    static constexpr std::string_view Interstitial = "inters", Rewarded = "rewarded_video";
    /// In dollars, where the true revenue is not known.
    static constexpr float RewardedImpressionValue = 0.02f, ClickValue = 0.1f;

    static SocialClient& Client() { return SocialClient::Instance(); }

    // The empty second argument is the place of the amount, which plain events don't have.
    static void Log(std::string_view name, Parameters parameters = {}) {
        Client().LogAppEvent(name, {}, AsTexts(std::move(parameters)));
    }

    static void Challenge(std::string_view name, int level, const LevelMetaData& data) {
        Log(name, {{"level", level},
                   {"duration", TwoDecimalsText(data.Duration)},
                   {"fails", data.Fails},
                   {"retries", SaturatingSubtract(data.Retries, 1)}});
    }

    static void Upgrade(std::string_view name, std::string_view structure, int island, int area, int index, int level) {
        // Each id contains the ones above it, so it can be read without the other parameters.
        // Island 1, area 2, index 3 and level 4 give an area id built from 1 and 2, an object id
        // from 1, 2 and 3, and a full id from all four. The structure type is not part of them, as
        // the event name already tells it.
        Log(name, {{"id", Id({island, area, index, level})},
                   {"island", island},
                   {"area", Id({island, area})},
                   {structure, Id({island, area, index})},
                   {"level", level}});
    }

    static Parameters Ad(std::string_view type, Text trigger) { return {{"ad_type", type}, {ContentType, trigger}}; }

    static void Impression(float value, Parameters parameters) {
        // Adds the theme for both kinds of ad here, at the moment of the impression. The list is
        // the function's own copy, so the caller's is not changed.
        parameters.emplace_back("theme", ThemeId());
        Client().LogAppEvent("AdImpression", value, parameters);
    }

    static void Click(std::string_view type, Text trigger) {
        // Every click counts with the same fixed amount, whatever the kind of ad. Unlike an
        // impression, it carries no theme.
        Client().LogAppEvent("AdClick", ClickValue, Ad(type, trigger));
    }
};

} // namespace

// The class can't be named outside this source, so this is where the tracker is made for others.
std::unique_ptr<ITracker> MakeFacebookTracker() {
    return std::make_unique<FacebookTracker>();
}
