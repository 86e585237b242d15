/*
 * Reads the game's entities and turns them into the values and parameter groups that detailed
 * events add. The public functions look up an entity or a component through Game, and Found stops
 * with an error if the entity does not exist. Optional components are tested with their `has`
 * method first and get a fallback or are left out. Nothing is cached or changed, so each answer
 * holds for the moment of the call.
 */
#include "services/trackers/GameFacts.h"

#include "model/Contexts.h"
#include "model/config/ISkinConfig.h"
#include "model/level/LevelType.h"
#include "model/skin/SkinData.h"
#include "platform/core/Numbers.h"

namespace GameFacts {

namespace {

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

// Gives the entity back, so that a lookup can be checked and used in one expression. `what` only
// completes the message.
GameEntity Found(GameEntity entity, std::string_view what) {
    Require(static_cast<bool>(entity), "There is no such {} to report.", what);
    return entity;
}

// Trackers count challenges from 1 but the entities from 0, so challenge 5 is looked up as 4.
GameEntity Challenge(int level) {
    return Found(Game().GetEntityWithChallengeLevel(SaturatingSubtract(level, 1)), "challenge");
}

// The result is unchecked and may be no entity at all; StructureCost passes it through Found.
// Whatever is neither a building nor a decoration is taken for an island upgrade.
GameEntity Structure(TrackerValues::StructureType type, int island, int area, int index) {
    if (type == TrackerValues::StructureType::Building)
        return Game().GetEntityWithIdleBuilding(island, area, index);
    if (type == TrackerValues::StructureType::Decoration)
        return Game().GetEntityWithIdleDecoration(island, area, index);
    return Game().GetEntityWithIdleIslandUpgrade(island, area, index);
}

std::string_view UnlockTypeName(SkinUnlockType type) {
    constexpr std::array Names = {"Disabled", "Money", "Level",    "Instagram",      "Progress",
                                  "Buy",      "Chest", "Rewarded", "RewardedRandom", "Time"};
    // The names must stay in the order of SkinUnlockType without gaps, as the distance from
    // `Disabled` is the index: two places after it gives "Level". A type beyond the list makes
    // `at` throw.
    return Names.at(static_cast<int>(type) - static_cast<int>(SkinUnlockType::Disabled));
}

// A `Buy` skin keeps its price in `UnlockOrder`. For `Money`, a next price of 300 and an increase
// of 50 give 250 as the price paid. Other types cost 0.
int SkinCost(const SkinData& skin) {
    if (skin.UnlockType != SkinUnlockType::Money)
        return skin.UnlockType == SkinUnlockType::Buy ? skin.UnlockOrder : 0;
    // The purchase has already raised the price.
    const int nextCost = Found(Game().GetEntityWithSkinCost(skin.Type()), "skin cost").skinCost().Value;
    return SaturatingSubtract(nextCost, Contexts::sharedInstance().config.skin().ThemeCostIncrease());
}

} // namespace

int Balance() {
    return Game().currency().Value;
}

std::string Progression() {
    return Game().levelType().Value;
}

int64_t LevelStartSeconds() {
    return Game().levelStartTimestamp().Value.UnixSeconds();
}

std::string PreviousResult() {
    return Game().hasLevelEndResult() ? Game().levelEndResult().Value : "app_start";
}

Parameters LevelTrackingMetaData() {
    GameContext& game = Game();
    return {{"meta_data1", game.hasLevelTrackingMetaData1() ? game.levelTrackingMetaData1().Value : 0},
            {"meta_data2", game.hasLevelTrackingMetaData2() ? game.levelTrackingMetaData2().Value : 0},
            {"meta_data3", game.hasLevelTrackingMetaData3() ? game.levelTrackingMetaData3().Value : 0}};
}

Parameters ChallengeProgress(int level) {
    // Leaving early keeps the number of an ordinary level from being looked up as a challenge,
    // which could fail.
    if (Progression() != LevelType::Challenge)
        return {};
    const GameEntity challenge = Challenge(level);
    Parameters progress;
    // The type is always listed, without a value if the challenge has none, while a limit that
    // does not apply is left out entirely.
    progress.emplace_back("challenge_type",
                          challenge.hasChallengeType() ? std::optional(challenge.challengeType().Value) : std::nullopt);
    if (Game().hasChallengeRemainingMoves())
        progress.emplace_back("challenge_moves_left", Game().challengeRemainingMoves().Value);
    if (Game().hasChallengeRemainingTime())
        progress.emplace_back("challenge_time_left", Game().challengeRemainingTime().Value);
    return progress;
}

int ChallengeCost(int level) {
    return Challenge(level).challengeCosts().Value;
}

// An absent structure is an error, but one without a coin cost is a normal answer, given as
// nothing.
std::optional<int> StructureCost(TrackerValues::StructureType type, int island, int area, int index) {
    const GameEntity structure = Found(Structure(type, island, area, index), "structure");
    return structure.hasIdleCurrencyCosts() ? std::optional(structure.idleCurrencyCosts().Value) : std::nullopt;
}

Parameters SkinPurchase(const std::string& skinId) {
    using enum SkinUnlockType;
    const SkinData& skin = *Found(Game().GetEntityWithSkinId(skinId), "skin").skinData().Value;
    const bool random = skin.UnlockType == Money || skin.UnlockType == Progress || skin.UnlockType == Chest;
    // For a `Buy` skin "unlock_value" and "cost" are the same number, since both come from
    // `UnlockOrder`.
    return {{"purchase_type", UnlockTypeName(skin.UnlockType)},
            {"unlock_value", skin.UnlockOrder},
            {"method", random ? "random" : "specific"},
            {"balance", Balance()},
            {"cost", SkinCost(skin)}};
}

} // namespace GameFacts
