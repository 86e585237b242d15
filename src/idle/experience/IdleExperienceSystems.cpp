/*
 * Turns structure levels into experience, and experience into idle levels. At the start the
 * standing is rebuilt from the levels that the structures have. After that a bought level creates
 * a grant, the grant is added to the stored experience, and that change wakes the level-up and
 * analytics systems. The stored experience is what remains within the current level, not a
 * lifetime sum, because each climb subtracts its cost.
 */
#include "idle/experience/IdleExperienceSystems.h"

#include "app/tracking/TrackingService.h"
#include "idle/IdleService.h"
#include "idle/experience/GameContextExperienceExtensions.h"
#include "model/idle/IdleStructureConfig.h"
#include "platform/vendors/AnalyticsClient.h"
#include "progression/currency/FlyingBurst.h"

namespace {

/// An idle level, and the experience gathered in it.
struct IdleStanding {
    int32_t level = 0, experience = 0;

    /// Goes up one level, if the experience covers it.
    bool Climb() {
        // The cost depends on the level being left. If level 3 asks for 100, then 130 experience
        // becomes level 4 with 30 over, and exactly 100 climbs with 0 over. Callers loop until
        // this returns false, so they rely on some level asking for more than what is left.
        const int32_t step = IdleService::GetRequiredExperienceForLevel(level);
        if (experience < step)
            return false;
        experience -= step;
        level = SaturatingAdd(level, 1);
        return true;
    }
};

} // namespace

void IdleInitializeLevelAndExperienceSystem::Initialize() {
    IdleStanding standing;
    for (GameEntity structure :
         _game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleStructureLevel, GameMatcher::IdleStructureConfigs))) {
        const auto& records = structure.idleStructureConfigs().Value;
        // Levels count from 1 and index the records directly. A structure at level 3 adds records
        // 1, 2 and 3, and one at level 0 adds nothing.
        for (int32_t level = 1; level <= structure.idleStructureLevel().Value; ++level)
            standing.experience = SaturatingAdd(standing.experience, records[level]->Experience);
    }
    while (standing.Climb()) {
    }
    _game.ReplaceIdleLevel(standing.level);
    _game.ReplaceIdleExperience(standing.experience);
}

void IdleExperienceFromUpgradeSystem::Execute(const GameEntities& structures) {
    using namespace GameContextExperienceExtensions;
    for (GameEntity structure : structures) {
        const int32_t amount = structure.idleStructureConfig().Value->Experience;
        if (structure.hasPosition3())
            CollectExperienceAt(_game, structure.position3().Value, amount);
        else
            CollectExperience(_game, amount);
    }
}

void IdleGainExperienceSystem::Execute(const GameEntities& grants) {
    for (GameEntity grant : grants) {
        const int32_t amount = grant.idleGainExperience().Value;
        // The stored value is read again for each grant, so grants in one pass add up: 10 with
        // grants of 5 and 7 becomes 22.
        _game.ReplaceIdleExperience(SaturatingAdd(_game.idleExperience().Value, amount));
        StartFlyingBurst(_contexts, grant, FlyingParticleType::Experience, amount);
    }
}

void IdleLevelUpSystem::Execute(const GameEntities&) {
    IdleStanding standing{_game.idleLevel().Value, _game.idleExperience().Value};
    while (standing.Climb()) {
        // Each level is written and reported by itself, so a gain that covers two levels gives two
        // reports. The remainder is below the next cost when the loop ends, so another run without
        // new experience changes nothing.
        _game.ReplaceIdleExperience(standing.experience);
        _game.ReplaceIdleLevel(standing.level);
        TrackingService::Instance().TrackIdleLevelUp(standing.level);
    }
}

void IdleUserPropertySystem::Execute(const GameEntities&) {
    AnalyticsClient::Instance().SetUserProperty("idle_xp", std::to_string(_game.idleExperience().Value));
}
