/*
 * Sends a chosen set of game events to the attribution client. The service config supplies the
 * token that names each event there, and the overrides build the parameters, often with the
 * helpers of `TrackerValues`. All of them end in `Log`, which turns the values into texts.
 * Finished levels also carry the play and ad totals held in the app context at that moment.
 */
#include "app/time/TimeService.h"
#include "model/Contexts.h"
#include "model/config/IServiceConfig.h"
#include "platform/vendors/AttributionClient.h"
#include "services/trackers/TrackerValues.h"
#include "services/trackers/Trackers.h"

namespace {

using namespace TrackerValues;

class AdjustTracker final : public ITracker {
public:
    explicit AdjustTracker(std::shared_ptr<const IServiceConfig> config) : _config(std::move(config)) {}

    // The three idle upgrades share one token, so it is the structure type that tells them apart
    // in the reports.
    void TrackIdleUpgradeBuilding(int island, int area, int building, int level) override {
        Upgrade(StructureType::Building, island, area, building, level);
    }
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) override {
        Upgrade(StructureType::Decoration, island, area, decoration, level);
    }
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) override {
        Upgrade(StructureType::IslandUpgrade, island, area, islandUpgrade, level);
    }
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        // The duration goes out in whole seconds, rounded to the nearest: 12.7 is sent as 13.
        Log(_config->AdjustLevelComplete(),
            Join({Level(level, shownLevel, reused), Statistics(data, std::to_string(RoundToInt(data.Duration))),
                  Engagement()}));
    }
    void TrackSkinUnlocked(Text skinType, Text skinId, int level) override {
        Log(_config->AdjustSkinUnlocked(), Skin(skinType, skinId, level));
    }
    void TrackSkinSelected(Text skinType, Text skinId, int level) override {
        Log(_config->AdjustSkinSelected(), Skin(skinType, skinId, level));
    }
    // Clicks on both kinds of ad share one token too and differ by `ad_type`. The unnamed second
    // argument is not sent.
    void TrackInterstitialClick(Text trigger, Text) override { Click("interstitial", trigger); }
    void TrackRewardedVideoClick(Text trigger, Text) override { Click("rewarded", trigger); }
    void TrackDeeplinkOpen(Text linkId) override { Log(_config->AdjustDeeplinkOpen(), {{"id", linkId}}); }
    void TrackNotificationOpen(Text messageId) override { Log(_config->AdjustNotificationOpen(), {{"id", messageId}}); }
    void TrackNotificationPermission(bool granted) override {
        Log(_config->AdjustNotificationPermission(), {{"granted", granted}});
    }
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool, int timeSinceInstall, Text countryCode,
                              Text apiVersion) override {
        // The flag on updating the conversion value is not sent, nor is the prediction's model
        // version.
        Log(_config->AdjustConversionValue(), {{"seconds_since_install", timeSinceInstall},
                                               {"predicted_ltv", fmt::to_string(prediction.predictedLtv)},
                                               {"conversion_value", prediction.conversionValue},
                                               {"segment", prediction.segment},
                                               {"pre_att_user", PreAttUser()},
                                               {"country_id", countryCode},
                                               {"api_version", apiVersion}});
    }

private:
    // The one way out to the client. It takes the parameters by value, so they can be moved into
    // the conversion.
    static void Log(Text token, Parameters parameters) {
        AttributionClient::Instance().TrackEvent(token, AsTexts(std::move(parameters)));
    }

    void Upgrade(StructureType structure, int island, int area, int index, int level) const {
        const int type = static_cast<int>(structure);
        // The id includes the type, because a building and a decoration may have the same index.
        // Island 1, area 2, index 3 and level 4 give an id built from 1, 2, the type, 3 and 4, and
        // the same numbers follow as separate parameters.
        Log(_config->AdjustIdleUpgrade(), {{"id", Id({island, area, type, index, level})},
                                           {"island", island},
                                           {"area", area},
                                           {"type", type},
                                           {"object", index},
                                           {"level", level}});
    }

    void Click(std::string_view type, Text trigger) const {
        Log(_config->AdjustAdClicked(), {{"ad_type", type}, {"ad_location", trigger}});
    }

    /// As much as is known yet of how long the player has played, and how many ads they have seen.
    static Parameters Engagement() {
        AppContext& app = Contexts::sharedInstance().app;
        // Starts empty and gains an entry only for a component that exists. An unknown total is
        // therefore left out of the event, not reported as 0.
        Parameters known;
        if (app.hasSessionStart()) {
            const TimeSpan length = TimeService::Instance().UtcNow() - app.sessionStart().Value;
            // Whole seconds, cut off and not rounded: 90.9 becomes 90.
            known.emplace_back("current_session_length", TruncateToInt(length.TotalSeconds()));
        }
        if (app.hasTotalSessions())
            known.emplace_back("total_sessions", app.totalSessions().Value);
        if (app.hasTotalInterstitials())
            known.emplace_back("total_inters", app.totalInterstitials().Value);
        if (app.hasTotalRewardedVideos())
            known.emplace_back("total_rewarded_inters", app.totalRewardedVideos().Value);
        return known;
    }

    // Shared ownership keeps the config alive for as long as the tracker reads tokens from it.
    std::shared_ptr<const IServiceConfig> _config;
};

} // namespace

// The class is local to this source, so others get the tracker through this function and see only
// an `ITracker`.
std::unique_ptr<ITracker> MakeAdjustTracker(std::shared_ptr<const IServiceConfig> config) {
    return std::make_unique<AdjustTracker>(std::move(config));
}
