/*
 * Lists which members of the idle records are read from authored data. The records nest: an island
 * binds its areas, an area its three lists of structures, and a structure its levels. Each kind of
 * level names Experience itself, since their base has no Bind.
 */
#include "model/idle/IdleIslandConfig.h"
#include "model/idle/IdleIslandUnlockViewConfig.h"
#include "model/idle/IslandMultiplier.h"
#include "platform/resources/Fields.h"
#include "platform/scene/Template.h"

BINDABLE_ENUM(IdleIslandUnlockType, ComingSoon, Level);

void IdleBuildingLevelConfig::Bind(Fields& fields) {
    BIND(Experience, CurrencyCosts, CurrencyGain);
}

void IdleDecorationLevelConfig::Bind(Fields& fields) {
    BIND(Experience, AdCosts);
}

void IdleIslandUpgradeLevelConfig::Bind(Fields& fields) {
    BIND(Experience, LevelCost);
}

// The body is not in the header, so other files can link only to the Level types instantiated
// here.
template <class Level>
void IdleLevelsConfig<Level>::Bind(Fields& fields) {
    BIND(Levels);
}

void IdleAreaConfig::Bind(Fields& fields) {
    BIND(Buildings, Decorations, IslandUpgrades);
}

void IdleIslandConfig::Bind(Fields& fields) {
    BIND(UnlockType, UnlockAmountRequired, Areas);
}

void IslandMultiplier::Bind(Fields& fields) {
    BIND(Multiplier);
}

void IdleIslandUnlockViewConfig::Bind(Fields& fields) {
    BIND(Type, View);
}
