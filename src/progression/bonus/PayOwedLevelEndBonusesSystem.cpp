#include "progression/bonus/PayOwedLevelEndBonusesSystem.h"

#include "progression/bonus/LevelEndBonus.h"

void PayOwedLevelEndBonusesSystem::TearDown() {
    LevelEndBonus::PayOwedAtTearDown(_game);
}
