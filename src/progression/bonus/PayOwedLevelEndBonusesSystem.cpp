/*
 * Pays the level coins and the challenge reward still owed when the game is torn down.
 */
#include "progression/bonus/PayOwedLevelEndBonusesSystem.h"

#include "progression/bonus/LevelEndBonus.h"
#include "progression/challenge/Challenges.h"

void PayOwedLevelEndBonusesSystem::TearDown() {
    LevelEndBonus::PayOwedAtTearDown(_game);
    Challenges::PayOwedReward(_game);
}
