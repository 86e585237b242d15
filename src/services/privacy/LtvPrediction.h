#pragma once

// What the game tells the prediction server. Its answer is read in LtvPredictionAnswer.h.

#include <cstdint>
#include <string>

class Contexts;
class IAppConfig;

/// The figures that a prediction is made from. The fields are named and ordered as in the request's body.
struct LtvPredictionRequest {
    std::string gameBundleId;
    int32_t sessions = 0;
    int32_t idleCollects = 0, idleUpgrades = 0;
    int32_t inters = 0, intersFirstSession = 0;
    int32_t rewards = 0, rewardsFirstSession = 0;
    int32_t skinsUnlocked = 0;
    int32_t retries = 0;
    float duration = 0, durationFirstSession = 0;
    int32_t levelStarts = 0, levelStartsFirstSession = 0;
    int32_t levelCompletes = 0, levelCompletesFirstSession = 0;
    int32_t maxLevel = 0;
    std::string platform = "android";
    std::string country;
    bool notificationPermission = false;
    /// The server reads it the other way round: it is true for a player who allows analytics.
    bool trackingLimited = false;
    int32_t firstOpenTime = 0, secondsSinceInstall = 0;
    double userLtv = 0;

    /// From the present state. What the game has not loaded counts as 0.
    static LtvPredictionRequest Gather(Contexts& contexts);

    std::string ToJson() const;
};

namespace LtvPredictionAppConfigExtension {

/// The configured address, with the API's version filled in.
std::string BuildLtvPredictionUrl(const IAppConfig& appConfig);

} // namespace LtvPredictionAppConfigExtension
