/*
 * Settles what a win still owes: level coins and challenge reward at tear-down, the level coins
 * alone at start.
 */
#include "progression/bonus/PayOwedWinRewardsSystem.h"

#include "progression/bonus/LevelEndBonus.h"
#include "progression/challenge/Challenges.h"

void PayOwedWinRewardsSystem::TearDown() {
    LevelEndBonus::PayOwedAtTearDown(_game);
    Challenges::PayOwedReward(_game);
}

void PayOwedLevelCoinsSystem::Initialize() {
    LevelEndBonus::PayOwedAtStart(_game);
}
