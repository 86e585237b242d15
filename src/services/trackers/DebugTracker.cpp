/*
 * Writes game events to the debug log and sends nothing to an outside service. Each override
 * passes its own name and the arguments worth reading to one of a few private helpers, which fix
 * the shape of the line. Overrides whose line fits none of those shapes call the logger
 * themselves. `Spell` turns single values into text for the helper that prints a call with its
 * arguments. There is no state besides the logger, so events may come in any order.
 */
#include "services/trackers/TrackerValues.h"
#include "services/trackers/Trackers.h"

#include <fmt/ranges.h>

namespace {

using namespace TrackerValues;

class DebugTracker final : public ITracker {
public:
    void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) override {
        // `__func__` names the function it stands in, so every override has to pass it on itself.
        // Used inside a helper, it would print the helper's name for all events.
        Challenge(__func__, level, metaData);
    }
    void TrackChallengeLevelFail(int level, const LevelMetaData& metaData) override {
        Challenge(__func__, level, metaData);
    }
    void TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) override {
        Challenge(__func__, level, metaData);
    }
    void TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) override {
        Challenge(__func__, level, metaData);
    }
    void TrackChallengeLevelUnlock(int level) override { Call(__func__, level); }
    // Only the trigger and the amount are logged; the unnamed arguments are dropped.
    void TrackCurrencyReceived(Text trigger, int amount, int, Text, Text) override {
        _logger.Debug("{} Trigger: {} Amount: {}", __func__, trigger, amount);
    }
    void TrackCurrencySpend(Text trigger, int amount, int, Text, Text) override {
        _logger.Debug("{} Trigger: {} amount: {}", __func__, trigger, amount);
    }

    void TrackOpenIdleWorld() override { Name(__func__); }
    void TrackIdleUpgradeBuilding(int island, int area, int building, int level) override {
        // Prints `TrackIdleUpgradeBuilding : 1, 2, 3, 4` for island 1, area 2, building 3 and
        // level 4.
        List(__func__, {island, area, building, level});
    }
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) override {
        List(__func__, {island, area, decoration, level});
    }
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) override {
        List(__func__, {island, area, islandUpgrade, level});
    }
    void TrackIdleLevelUp(int level) override { List(__func__, {level}); }

    void TrackCompleteAllLevels(int level, bool reused) override { Call(__func__, level, reused); }
    // The last argument has no name and does not show in the log, so the line alone can't tell two
    // starts apart that differ only there.
    void TrackLevelStart(int level, int shownLevel, bool reused, Text) override {
        Call(__func__, level, shownLevel, reused);
    }
    void TrackLevelHint(int level, int shownLevel, bool reused) override { Call(__func__, level, shownLevel, reused); }
    // The level events with metadata print all of it through `Spell`, whereas the challenge events
    // print only a selection.
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        Call(__func__, level, shownLevel, reused, data);
    }
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        Call(__func__, level, shownLevel, reused, data);
    }
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        Call(__func__, level, shownLevel, reused, data);
    }
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& data) override {
        Call(__func__, level, shownLevel, reused, data);
    }
    void TrackTutorialComplete(int level) override { List(__func__, {level}); }

    // Prints, for example, `TrackSkinUnlocked(hat, red, 3)`.
    void TrackSkinUnlocked(Text skinType, Text skinId, int level) override { Call(__func__, skinType, skinId, level); }
    void TrackSkinSelected(Text skinType, Text skinId, int level) override { Call(__func__, skinType, skinId, level); }
    void TrackSkinSelectorButton() override { Name(__func__); }
    void TrackInstagramSkin() override { Name(__func__); }

    void TrackInterstitials10() override { Name(__func__); }
    void TrackInterstitial25() override { Name(__func__); }
    void TrackInterstitial50() override { Name(__func__); }
    void TrackInterstitial75() override { Name(__func__); }
    void TrackInterstitials100() override { Name(__func__); }
    // The total is the second argument. Revenue, country and the other unnamed values are left out
    // of the line.
    void TrackInterstitialShow(Text trigger, int total, Text, double, Text, Text, Text) override {
        _logger.Debug("{} - trigger: {} - total: {}", __func__, trigger, total);
    }
    // Clicks, failures and completed videos log the bare name, so neither the trigger nor an error
    // code can be read from this log.
    void TrackInterstitialClick(Text, Text) override { Name(__func__); }
    void TrackInterstitialFail(Text, Text, Text) override { Name(__func__); }
    void TrackBannerClick(Text, Text) override { Name(__func__); }
    void TrackRewardedVideoShow(Text trigger, Text) override { Field(__func__, "trigger", trigger); }
    void TrackRewardedVideoComplete(Text, int, Text, double, Text, Text, Text) override { Name(__func__); }
    void TrackRewardedVideoClick(Text, Text) override { Name(__func__); }
    void TrackRewardedVideoFail(Text, Text, Text) override { Name(__func__); }
    void TrackLtv(double ltv) override { Value(__func__, ltv); }
    // Of the whole entry, only the name is printed.
    void TrackXpromo(const XpromoEntry& entry) override { _logger.Debug("{} {}", __func__, entry.Name); }
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue, int timeSinceInstall,
                              Text countryCode, Text apiVersion) override {
        _logger.Debug("{0}, {1}: {1}, seconds_since_install: {2}, predicted_ltv: {3}, conversion_value: {4}, segment: "
                      "{5}, model_version: {6}, pre_att_user: {7}, country_id: {8}, api_version: {9}",
                      __func__, BoolText(updateConversionValue), timeSinceInstall, prediction.predictedLtv,
                      prediction.conversionValue, prediction.segment, prediction.modelVersion, PreAttUser(),
                      countryCode, apiVersion);
    }

    // The consent events below keep one shape, name and trigger, so the course of a dialog can be
    // followed by reading the lines in order.
    void TrackConsentAlertConfig() override { Name(__func__); }
    void TrackPreConsentAlertShow(Text trigger) override { Value(__func__, trigger); }
    void TrackPreConsentAlertOk(Text trigger) override { Value(__func__, trigger); }
    void TrackPreConsentAlertCancel(Text trigger) override { Value(__func__, trigger); }
    void TrackPreConsentAlertLater(Text trigger) override { Value(__func__, trigger); }
    void TrackConsentAlertShow(Text trigger) override { Value(__func__, trigger); }
    void TrackConsentAlertOk(Text trigger) override { Value(__func__, trigger); }
    void TrackConsentAlertCancel(Text trigger) override { Value(__func__, trigger); }
    void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) override {
        // Logs the status by name, as a bare number would say little in the log.
        Value(__func__, NameOf(status));
    }
    void TrackGdprOptOut(bool advertising, bool analytics) override {
        _logger.Debug("{} advertising {}, analytics {}", __func__, BoolText(advertising), BoolText(analytics));
    }

    void TrackDeeplinkOpen(Text linkId) override { Field(__func__, "linkId", linkId); }
    void TrackNotificationOpen(Text messageId) override { Field(__func__, "messageId", messageId); }
    void TrackNotificationPermission(bool granted) override { Call(__func__, granted); }
    void TrackNetworkStatus(NetworkClass status) override { _logger.Debug("{} Status: {}", __func__, NameOf(status)); }
    void TrackSafeArea(Text debugString) override { Value(__func__, debugString); }
    void TrackSessionStart() override { Name(__func__); }
    void TrackSessionEnd(int duration) override { Field(__func__, "duration", duration); }
    void TrackRate() override { Name(__func__); }
    void TrackScreen(OptionalText game, Text screen) override {
        // An absent game leaves an empty place after `Game:`, and the line is still written.
        _logger.Debug("{} Game: {} Screen: {}", __func__, game.value_or(""), screen);
    }
    void TrackButtonClicked(Text button, OptionalText value) override {
        // Here too a missing value prints as nothing, so it looks the same as an empty one.
        _logger.Debug("{} Button: {} Value: {}", __func__, button, value.value_or(""));
    }

private:
    using Operation = std::string_view;

    // The shapes of a line.
    static void Name(Operation operation) { _logger.Debug("{}", operation); }
    // Takes any type the formatter can print, which lets texts and doubles share this shape.
    static void Value(Operation operation, const auto& value) { _logger.Debug("{}: {}", operation, value); }
    static void Field(Operation operation, std::string_view name, const auto& value) {
        _logger.Debug("{} - {}: {}", operation, name, value);
    }
    // Takes integers only. An event with texts or flags among its arguments goes through `Call`.
    static void List(Operation operation, std::initializer_list<int> values) {
        _logger.Debug("{} : {}", operation, fmt::join(values, ", "));
    }
    // Each argument goes through the `Spell` overload for its type, and the results are joined
    // with commas. At least one argument is needed, because an empty list gives `fmt::join` no
    // element type to deduce; events without arguments use `Name`.
    static void Call(Operation operation, const auto&... arguments) {
        _logger.Debug("{}({})", operation, fmt::join({Spell(arguments)...}, ", "));
    }

    static void Challenge(Operation operation, int level, const LevelMetaData& data) {
        // The retries are printed one lower than the stored count, so 3 shows as 2. The duration
        // is made a text first, as a double would fit the `int` and `bool` overloads of `Spell`
        // equally well and not compile.
        Call(operation, level, TwoDecimalsText(data.Duration), data.Fails, SaturatingSubtract(data.Retries, 1));
    }

    // A new argument type for `Call` needs its own overload here.
    static std::string Spell(int value) { return std::to_string(value); }
    static std::string Spell(bool value) { return BoolText(value); }
    static std::string Spell(Text value) { return value; }
    // The stored retry count is printed unchanged, so for the same data it is one higher than in a
    // challenge line. The fields have commas between them as well and run on in the argument list
    // of the call.
    static std::string Spell(const LevelMetaData& data) {
        return fmt::format("Fails: {}, Retries: {}, Time: {}s, Skipped: {}, Hint: {}, Score: {}, Stars: {}", data.Fails,
                           data.Retries, TwoDecimalsText(data.Duration), BoolText(data.Skipped), BoolText(data.Hint),
                           data.Score, data.Stars);
    }

    // Static, because the helpers that write the lines are static too.
    static constexpr Logger _logger{"DebugTracker"};
};

} // namespace

// The only way for other sources to get this tracker, whose class is local to this one.
std::unique_ptr<ITracker> MakeDebugTracker() {
    return std::make_unique<DebugTracker>();
}
