/*
 * Turns the game's tracking calls into events and user properties of `AnalyticsClient`. An
 * override names an event, joins its arguments with what `GameFacts` reads from the game's state
 * at that moment, and passes the list to LogEvent, which spells out truth values and appends the
 * version. Running totals and predictions also go through Set as text, and a few calls set a
 * property without logging an event. Level ends, currency changes, idle upgrades and consent
 * alerts each go through one helper, so their parameters stay alike. The tracker keeps no data of
 * its own, so the state it reports must still be in place when it is called.
 */
#include "model/level/LevelEndResult.h"
#include "platform/vendors/AnalyticsClient.h"
#include "services/trackers/GameFacts.h"
#include "services/trackers/TrackerValues.h"
#include "services/trackers/Trackers.h"

namespace {

using namespace TrackerValues;

class FirebaseTracker final : public ITracker {
public:
    // A challenge has a single number, so it is sent as both the level and the shown level, and it
    // is never marked as reused. Going through TrackLevelComplete means that a skipped challenge
    // is reported as Skip here too.
    void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) override {
        TrackLevelComplete(level, level, false, metaData);
    }
    // Chooses between Skip and Fail itself, because TrackLevelFail reports Fail whatever `Skipped`
    // says.
    void TrackChallengeLevelFail(int level, const LevelMetaData& metaData) override {
        TrackLevelEnd(level, level, false, metaData, metaData.Skipped ? LevelEndResult::Skip : LevelEndResult::Fail);
    }
    // The cost is looked up by `level`, counted from 1. An unknown challenge is an error in
    // ChallengeCost, so nothing is logged for it.
    void TrackChallengeLevelUnlock(int level) override {
        LogEvent("challenge_unlock",
                 {{"level", level}, {"amount", GameFacts::ChallengeCost(level)}, {"balance", GameFacts::Balance()}});
    }
    // The balance is the caller's here, whereas unlocks and upgrades read the coins from the game,
    // since `currencyType` may name something other than coins.
    void TrackCurrencyReceived(Text trigger, int amount, int balance, Text details, Text currencyType) override {
        Currency("currency_receive", trigger, amount, balance, details, currencyType);
    }
    void TrackCurrencySpend(Text trigger, int amount, int balance, Text details, Text currencyType) override {
        Currency("currency_spend", trigger, amount, balance, details, currencyType);
    }

    // The last argument is not reported, in this method or the two below. Upgrade finds the cost
    // and the balance in the game's state instead.
    void TrackIdleUpgradeBuilding(int island, int area, int building, int) override {
        Upgrade(StructureType::Building, island, area, building);
    }
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int) override {
        Upgrade(StructureType::Decoration, island, area, decoration);
    }
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int) override {
        Upgrade(StructureType::IslandUpgrade, island, area, islandUpgrade);
    }

    // "previous_result" is read from the game's state, so this has to run before the last
    // attempt's result is replaced. The start time must already be that of the new level.
    void TrackLevelStart(int level, int shownLevel, bool reused, Text levelType) override {
        LogEvent(Client::LevelStartEvent,
                 {{"level_id", level},
                  {Client::LevelParameter, shownLevel},
                  {"reused", reused},
                  {"level_start_ts", GameFacts::LevelStartSeconds()},
                  {"previous_result", GameFacts::PreviousResult()},
                  {"progression", levelType}},
                 SecondVersion);
    }
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        TrackLevelEnd(level, shownLevel, reused, data, data.Skipped ? LevelEndResult::Skip : LevelEndResult::Complete);
    }
    // A retry counts as the end of the attempt, so it is logged as a level end. The result is
    // Retry even if `data.Skipped` is set, though that flag is still sent.
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        TrackLevelEnd(level, shownLevel, reused, data, LevelEndResult::Retry);
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        TrackLevelEnd(level, shownLevel, reused, data, LevelEndResult::Fail);
    }
    // Level names the second number "shown_level", while the start and end events use the client's
    // own level parameter for it.
    void TrackLevelHint(int level, int shownLevel, bool reused) override {
        LogEvent("level_hint", Level(level, shownLevel, reused));
    }
    void TrackTutorialComplete(int level) override { LogEvent("tutorial_complete", {{"level", level}}); }

    // Call this after the purchase has gone through: SkinPurchase works the price paid out of one
    // that has already been raised.
    void TrackSkinUnlocked(Text skinType, Text skinId, int) override {
        LogEvent("skin_unlocked", Join({SkinNames(skinType, skinId), GameFacts::SkinPurchase(skinId)}));
    }
    void TrackSkinSelected(Text skinType, Text skinId, int) override {
        LogEvent("skin_selected", SkinNames(skinType, skinId));
    }

    void TrackInterstitialShow(Text trigger, int total, Text funnel, double revenue, Text country, Text network,
                               Text adUnitId) override {
        // The property is set first, so it already holds the new total when the event is logged.
        Set("total_interstitials", std::to_string(total));
        LogEvent("ad_show", Join({Ad(Interstitial, funnel, trigger), Earnings(revenue, country, network, adUnitId)}));
    }
    void TrackInterstitialClick(Text trigger, Text funnel) override {
        LogEvent("ad_clicked", Ad(Interstitial, funnel, trigger));
    }
    // Lists its parameters itself because Ad has no place for the error code. The additional
    // reason is sent under the second version, while a failed rewarded video drops its code and
    // stays on the first.
    void TrackInterstitialFail(Text trigger, Text errorCode, Text funnel) override {
        LogEvent(
            "ad_fail",
            {{"ad_type", Interstitial}, {"ad_funnel", funnel}, {"ad_fail_reason", errorCode}, {"ad_location", trigger}},
            SecondVersion);
    }
    void TrackBannerClick(Text trigger, Text funnel) override { LogEvent("ad_clicked", Ad("banner", funnel, trigger)); }
    void TrackRewardedVideoShow(Text trigger, Text funnel) override {
        LogEvent("ad_show", Ad(Rewarded, funnel, trigger));
    }
    // Earnings of a rewarded video are reported on completion, not when it is shown; for an
    // interstitial they go with the show event.
    void TrackRewardedVideoComplete(Text trigger, int total, Text funnel, double revenue, Text country, Text network,
                                    Text adUnitId) override {
        Set("total_rewarded", std::to_string(total));
        LogEvent("ad_complete", Join({Ad(Rewarded, funnel, trigger), Earnings(revenue, country, network, adUnitId)}));
    }
    void TrackRewardedVideoClick(Text trigger, Text funnel) override {
        LogEvent("ad_clicked", Ad(Rewarded, funnel, trigger));
    }
    void TrackRewardedVideoFail(Text trigger, Text, Text funnel) override {
        LogEvent("ad_fail", Ad(Rewarded, funnel, trigger));
    }
    void TrackXpromo(const XpromoEntry& entry) override {
        LogEvent(Client::AddToWishlistEvent, {{Client::ContentTypeParameter, entry.Name}});
    }
    void TrackLtv(double ltv) override {
        // The property is text but the event keeps the number. fmt::to_string writes the shortest
        // exact form, so 0.1 becomes "0.1", where std::to_string would give "0.100000".
        Set("user_ltv", fmt::to_string(ltv));
        LogEvent("user_ltv", {{"value", ltv}, {"currency", "USD"}});
    }
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue, int timeSinceInstall,
                              Text countryCode, Text apiVersion) override {
        // The flag guards only the user property. The event below carries the predicted conversion
        // value either way.
        if (updateConversionValue)
            Set("conversion_value", std::to_string(prediction.conversionValue));
        Set("predicted_ltv", fmt::to_string(prediction.predictedLtv));
        Set("segment", prediction.segment);
        Set("pre_att_user", PreAttUser());
        LogEvent("ltv_prediction", {{"seconds_since_install", timeSinceInstall},
                                    {"predicted_ltv", prediction.predictedLtv},
                                    {"conversion_value", prediction.conversionValue},
                                    {"segment", prediction.segment},
                                    {"model_version", prediction.modelVersion},
                                    {"pre_att_user", PreAttUser()},
                                    {"country_id", countryCode},
                                    {"api_version", apiVersion}});
    }

    void TrackPreConsentAlertShow(Text trigger) override { Alert("ca_pre_show", trigger); }
    void TrackPreConsentAlertOk(Text trigger) override { Alert("ca_pre_ok", trigger); }
    void TrackPreConsentAlertCancel(Text trigger) override { Alert("ca_pre_cancel", trigger); }
    void TrackPreConsentAlertLater(Text trigger) override { Alert("ca_pre_later", trigger); }
    void TrackConsentAlertShow(Text trigger) override { Alert("ca_show", trigger); }
    void TrackConsentAlertOk(Text trigger) override { Alert("ca_ok", trigger); }
    void TrackConsentAlertCancel(Text trigger) override { Alert("ca_deny", trigger); }
    // Sets a property and logs no event, so the status shows up only as a trait of the user.
    void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) override {
        Set("tracking_auth_status", std::string(NameOf(status)));
    }
    void TrackGdprOptOut(bool advertising, bool analytics) override {
        LogEvent("gdpr_optout", {{"advertising", advertising}, {"analytics", analytics}});
    }

    void TrackRate() override { LogEvent("rate"); }
    void TrackDeeplinkOpen(Text linkId) override { LogEvent("deeplink_open", {{"id", linkId}}); }
    void TrackNotificationOpen(Text messageId) override { LogEvent("notification_open", {{"id", messageId}}); }
    void TrackNotificationPermission(bool granted) override {
        LogEvent("notification_permission", {{"granted", granted}});
    }
    void TrackNetworkStatus(NetworkClass status) override { Set("network_status", NetworkName(status)); }
    // `game` is passed on as it is, even when it holds nothing, while TrackButtonClicked leaves
    // out a missing value altogether.
    void TrackScreen(OptionalText game, Text screen) override {
        LogEvent(Client::ScreenViewEvent,
                 {{Client::ScreenNameParameter, screen}, {Client::ScreenClassParameter, game}});
    }
    void TrackSessionStart() override { LogEvent(Client::LoginEvent); }
    void TrackSessionEnd(int duration) override { LogEvent("session_end", {{Client::ValueParameter, duration}}); }
    void TrackButtonClicked(Text button, OptionalText value) override {
        // Built step by step so that "value" appears only when there is one. A click without it
        // sends just "gui_element" and the version.
        Parameters parameters = {{"gui_element", button}};
        if (value)
            parameters.emplace_back("value", *value);
        LogEvent("gui_interaction", parameters);
    }

private:
    using Client = AnalyticsClient;

    static constexpr std::string_view Interstitial = "interstitial", Rewarded = "rewarded";
    /// Of an event's list of parameters.
    static constexpr int FirstVersion = 1, SecondVersion = 2;

    /// The service has no truth values, so those are spelt out.
    static void LogEvent(std::string_view name, Parameters parameters = {}, int version = FirstVersion) {
        // `parameters` is this method's own copy, so the caller's list stays as it was. BoolText
        // reads the truth value before the assignment replaces it; `truth` must not be used after
        // that.
        for (Parameter& parameter : parameters)
            if (const bool* truth = std::get_if<bool>(&parameter.value))
                parameter.value = BoolText(*truth);
        // Callers must not add a "version" themselves, as it would then be in the list twice. An
        // event without parameters, such as "rate", still sends this one.
        parameters.emplace_back("version", version);
        Client::Instance().LogEvent(name, parameters);
    }

    // Properties are text only, so callers convert numbers first.
    static void Set(Text property, std::string value) {
        Client::Instance().SetUserProperty(property, std::move(value));
    }

    // Every finished attempt ends up here, whichever way it ended. For challenges `level` must be
    // the number counted from 1, since ChallengeProgress looks the challenge up by it.
    static void TrackLevelEnd(int level, int shownLevel, bool reused, const LevelMetaData& data, const char* result) {
        const Parameters attempt = {{"level", level},
                                    {"level_id", level},
                                    {Client::LevelParameter, shownLevel},
                                    {"reused", reused},
                                    {"duration", data.Duration},
                                    {"skipped", data.Skipped},
                                    {"hint", data.Hint},
                                    {"progression", GameFacts::Progression()},
                                    {"level_start_ts", GameFacts::LevelStartSeconds()},
                                    {"result", result}};
        const Parameters score = {{"score", data.Score}, {"stars", data.Stars}};
        // An ordinary level sends 10 + 3 + 2 parameters and the version, 16 in all. A challenge
        // with both limits adds three more, making 19. Firebase accepts at most 25 an event, so
        // there is little room for further ones.
        LogEvent(Client::LevelEndEvent,
                 Join({attempt, GameFacts::LevelTrackingMetaData(), score, GameFacts::ChallengeProgress(level)}));
    }

    static void Currency(std::string_view name, Text trigger, int amount, int balance, Text details, Text type) {
        // The reports on the server know the first one by this spelling.
        LogEvent(name, {{"localtion", trigger},
                        {"amount", amount},
                        {"balance", balance},
                        {"details", details},
                        {"currency_type", type}});
    }

    // A structure without a coin cost is reported as bought with "ad" at cost 0; one that costs
    // 500 is sent as "coins" and 500. The type is the enumerator's number, so a decoration is 1,
    // and reordering StructureType would change what is reported. A structure that does not exist
    // is an error.
    static void Upgrade(StructureType structure, int island, int area, int index) {
        const int type = static_cast<int>(structure);
        const std::optional<int> cost = GameFacts::StructureCost(structure, island, area, index);
        LogEvent("idle_upgrade", {{"id", Id({island, area, type})},
                                  {"island", island},
                                  {"area", area},
                                  {"type", type},
                                  {"purchase_type", cost ? "coins" : "ad"},
                                  {"cost", cost.value_or(0)},
                                  {"balance", GameFacts::Balance()}});
    }

    static void Alert(std::string_view name, Text trigger) { LogEvent(name, {{"trigger", trigger}}); }

    // Skin "7" of type "ball" gets the id "ball_7". The keys differ from those of
    // TrackerValues::Skin, which has "skinType" and also a level.
    static Parameters SkinNames(Text type, Text id) {
        return {{"id", type + "_" + id}, {"skin_type", type}, {"skinId", id}};
    }

    // Takes the funnel before the trigger, the reverse of the overrides' own order. Both are
    // texts, so the compiler would not notice a swap.
    static Parameters Ad(std::string_view type, Text funnel, Text trigger) {
        return {{"ad_type", type}, {"ad_funnel", funnel}, {"ad_location", trigger}};
    }

    static std::string NetworkName(NetworkClass status) {
        switch (status) {
        case NetworkClass::NotReachable:
            return "offline";
        case NetworkClass::CarrierData:
            return "data";
        case NetworkClass::LocalArea:
            return "wifi";
        }
        // Reached only by a value outside the enumerators; a new one needs its own case.
        return "";
    }
};

} // namespace

std::unique_ptr<ITracker> MakeFirebaseTracker() {
    return std::make_unique<FirebaseTracker>();
}
