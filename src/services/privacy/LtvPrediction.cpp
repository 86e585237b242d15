/*
 * Takes a snapshot of the player's sessions, ads, progress and permissions, and writes it as the
 * JSON body of a prediction request. `Gather` copies plain values out of the contexts and
 * services, so `ToJson` later needs neither. Totals that do not exist yet count as zero, but the
 * install time and the LTV are read directly and have to be set beforehand. The address is built
 * separately, from the app's configuration alone.
 */
#include "services/privacy/LtvPrediction.h"

#include "app/locale/LocaleService.h"
#include "app/time/TimeService.h"
#include "model/config/IAppConfig.h"
#include "platform/core/Numbers.h"
#include "platform/ecs/RecordSlot.h"
#include "platform/host/Application.h"
#include "services/consent/Consent.h"

#include <nlohmann/json.hpp>

namespace {

/// The value of a unique component, or zero while there is none.
template <class Record, class E>
decltype(Record::Value) ValueOrZero(ecs::Context<E>& context) {
    // The slot identifies the component within this context, and the group built from it yields
    // the one entity that holds it, or an empty one. The result has the type of the component's
    // own `Value`, so "zero" is false for a bool.
    const ecs::RecordSlot<Record> slot(context);
    const E holder = context.GetGroup(ecs::ComponentMatcher<E>(slot.slot())).GetSingleEntity();
    return holder ? slot.Get(holder).Value : decltype(Record::Value){};
}

void GatherSessions(LtvPredictionRequest& request, AppContext& app) {
    const DateTime install = app.appInstall().Value;
    request.sessions = ValueOrZero<TotalSessionsComponent>(app);
    request.duration = ValueOrZero<TotalSessionLengthComponent>(app);
    request.durationFirstSession = ValueOrZero<TotalSessionLengthFirstSessionComponent>(app);
    // Saturated rather than plainly cast, so a time beyond the target's range stops at the limit
    // instead of wrapping round.
    request.firstOpenTime = Saturate(install.UnixSeconds());
    // The fraction is cut off, not rounded: 90.9 seconds count as 90.
    request.secondsSinceInstall = TruncateToInt((TimeService::Instance().UtcNow() - install).TotalSeconds());
}

void GatherAds(LtvPredictionRequest& request, AppContext& app) {
    request.inters = ValueOrZero<TotalInterstitialsComponent>(app);
    request.intersFirstSession = ValueOrZero<TotalInterstitialsFirstSessionComponent>(app);
    request.rewards = ValueOrZero<TotalRewardedVideosComponent>(app);
    request.rewardsFirstSession = ValueOrZero<TotalRewardedVideosFirstSessionComponent>(app);
    request.userLtv = app.ltv().Value;
}

// Needs both contexts: the highest level, the skins and the idle structures are kept in the
// game's, the running totals in the state's.
void GatherProgress(LtvPredictionRequest& request, GameContext& game, GameStateContext& state) {
    request.retries = ValueOrZero<TotalLevelRetriesComponent>(state);
    request.levelStarts = ValueOrZero<TotalLevelStartsComponent>(state);
    request.levelStartsFirstSession = ValueOrZero<TotalLevelStartsFirstSessionComponent>(state);
    request.levelCompletes = ValueOrZero<TotalLevelCompletesComponent>(state);
    request.levelCompletesFirstSession = ValueOrZero<TotalLevelCompletesFirstSessionComponent>(state);
    request.maxLevel = ValueOrZero<HighestLevelComponent>(game);
    // There is no stored total for skins; the entities marked as unlocked are counted at this
    // moment.
    request.skinsUnlocked = game.GetGroup(GameMatcher::SkinUnlocked).count();
    request.idleCollects = ValueOrZero<TotalIdleCollectComponent>(state);
    // Adds up the levels of all structures: levels 3, 4 and 1 give 8. The sum builds on what the
    // field already holds, so this should run once per request, and it stops at the type's limit
    // instead of overflowing.
    for (GameEntity structure : game.GetGroup(GameMatcher::IdleStructureLevel))
        request.idleUpgrades = SaturatingAdd(request.idleUpgrades, structure.idleStructureLevel().Value);
}

/// Widened by way of its shortest text, so that 12.3 is not written as 12.300000190734863.
double AsWritten(float value) {
    // The text for the float is "12.3", and reading that as a double gives the double nearest to
    // 12.3, without the float's own rounding error. Text that cannot be read as a number gives 0.
    return ParseNumber<double>(fmt::format("{}", value)).value_or(0);
}

} // namespace

LtvPredictionRequest LtvPredictionRequest::Gather(Contexts& contexts) {
    LtvPredictionRequest request;
    request.gameBundleId = Application::Identifier;
    request.country = LocaleService::Instance().Region();
    // While the permission has never been checked there is no component, and false is sent.
    request.notificationPermission = ValueOrZero<NotificationPermissionComponent>(contexts.app);
    request.trackingLimited = Consent::Analytics(contexts.app);
    GatherSessions(request, contexts.app);
    GatherAds(request, contexts.app);
    GatherProgress(request, contexts.game, contexts.gameState);
    return request;
}

// Writes the body on one line without indentation. Bytes that are not valid UTF-8 are replaced;
// with the library's default handling, one bad byte in the country would make `dump` throw.
std::string LtvPredictionRequest::ToJson() const {
    // Every element is a pair that begins with a string, so the library makes an object of the
    // list and not an array. The ordered type keeps the keys as listed here, where the plain one
    // would sort them by name.
    const nlohmann::ordered_json body{{"gameBundleId", gameBundleId},
                                      {"sessions", sessions},
                                      {"idleCollects", idleCollects},
                                      {"idleUpgrades", idleUpgrades},
                                      {"inters", inters},
                                      {"intersFirstSession", intersFirstSession},
                                      {"rewards", rewards},
                                      {"rewardsFirstSession", rewardsFirstSession},
                                      {"skinsUnlocked", skinsUnlocked},
                                      {"retries", retries},
                                      {"duration", AsWritten(duration)},
                                      {"durationFirstSession", AsWritten(durationFirstSession)},
                                      {"levelStarts", levelStarts},
                                      {"levelStartsFirstSession", levelStartsFirstSession},
                                      {"levelCompletes", levelCompletes},
                                      {"levelCompletesFirstSession", levelCompletesFirstSession},
                                      {"maxLevel", maxLevel},
                                      {"platform", platform},
                                      {"country", country},
                                      {"notificationPermission", notificationPermission},
                                      {"trackingLimited", trackingLimited},
                                      {"firstOpenTime", firstOpenTime},
                                      {"secondsSinceInstall", secondsSinceInstall},
                                      {"userLtv", userLtv}};
    // The country is whatever bytes a server once sent.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Puts the version wherever the pattern has the placeholder: "/${api_version}/predict" with
// version "v2" becomes "/v2/predict". A pattern without the placeholder comes back unchanged.
std::string LtvPredictionAppConfigExtension::BuildLtvPredictionUrl(const IAppConfig& appConfig) {
    constexpr std::string_view Placeholder = "${api_version}";
    const std::string& version = appConfig.LtvPredictionApiVersion();
    // A copy, so the configured pattern keeps its placeholders for the next call.
    std::string url = appConfig.LtvPredictionUrlPattern();
    // The search goes on behind the inserted text, so a version that itself contained the
    // placeholder would not be expanded again and again without end.
    for (size_t at = url.find(Placeholder); at != std::string::npos; at = url.find(Placeholder, at + version.size()))
        url.replace(at, Placeholder.size(), version);
    return url;
}
