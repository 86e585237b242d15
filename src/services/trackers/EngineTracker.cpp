/*
 * Reports game events to the engine's analytics. Level events with a counterpart among the
 * client's own level events go through `LogLevel`, and the rest go out as custom events through
 * `Log`. The tracker has no state: the client is looked up for each event, and the theme is read
 * when an ad is shown.
 */
#include "platform/vendors/EngineAnalyticsClient.h"
#include "services/trackers/TrackerValues.h"
#include "services/trackers/Trackers.h"

namespace {

using namespace TrackerValues;

class EngineTracker final : public ITracker {
public:
    void TrackCompleteAllLevels(int level, bool reused) override {
        Log("level_all_complete", {{"level", level}, {"reused", reused}});
    }
    void TrackLevelStart(int level, int shownLevel, bool reused, Text) override {
        LogLevel(Client::LevelStart, level, shownLevel, reused);
    }
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        // Only a completed level carries statistics; the other outcomes drop their metadata. The
        // duration is given with two decimals.
        LogLevel(Client::LevelComplete, level, shownLevel, reused, Statistics(data, TwoDecimalsText(data.Duration)));
    }
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        // A retry is reported as quitting the level, so quits in the reports include players who
        // started it again.
        LogLevel(Client::LevelQuit, level, shownLevel, reused);
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        LogLevel(Client::LevelFail, level, shownLevel, reused);
    }
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData&) override {
        LogLevel(Client::LevelSkip, level, shownLevel, reused);
    }
    void TrackLevelHint(int level, int shownLevel, bool reused) override {
        // A hint goes out as a custom event, so the level numbers have to travel among its
        // parameters.
        Log("level_hint", Level(level, shownLevel, reused));
    }

    void TrackInterstitialShow(Text, int, Text, double, Text, Text, Text) override {
        // Trigger, total and revenue are not sent, only the current theme.
        Log("interstitial_show", {{"theme", ThemeId()}});
    }
    void TrackInterstitialFail(Text, Text errorCode, Text) override {
        // Of the three texts, the middle one is the error code and the only one sent.
        Log("interstitial_fail", {{"error", errorCode}});
    }
    void TrackRewardedVideoShow(Text, Text) override { Log("rewarded_video_show", {{"theme", ThemeId()}}); }
    void TrackRewardedVideoFail(Text, Text errorCode, Text) override {
        Log("rewarded_video_fail", {{"error", errorCode}});
    }
    void TrackXpromo(const XpromoEntry& entry) override { Log("xpromo", {{"xpromo", entry.Name}}); }

    void TrackRate() override { Log("rate"); }
    void TrackDeeplinkOpen(Text linkId) override { Log("deeplink_open", {{"id", linkId}}); }
    void TrackNotificationOpen(Text messageId) override { Log("notification_open", {{"id", messageId}}); }
    void TrackNotificationPermission(bool) override { Log("notification_permission"); }
    void TrackSessionStart() override { Log("session_start"); }
    void TrackSessionEnd(int duration) override { Log("session_end", {{"duration", duration}}); }

private:
    using Client = EngineAnalyticsClient;

    // The default is an empty list, for events that consist of a name alone.
    static void Log(std::string_view name, const Parameters& values = {}) {
        Client::Instance().LogCustomEvent(name, values);
    }

    static void LogLevel(std::string_view name, int level, int shownLevel, bool reused, const Parameters& more = {}) {
        // The client takes the level as an argument of its own, so the parameters hold just the
        // rest. Level 12 shown as 7 passes 12 directly and 7 as `shown_level`, with any statistics
        // after the two common entries.
        Client::Instance().LogLevelEvent(name, level, Join({{{"shown_level", shownLevel}, {"reused", reused}}, more}));
    }
};

} // namespace

std::unique_ptr<ITracker> MakeEngineTracker() {
    return std::make_unique<EngineTracker>();
}
