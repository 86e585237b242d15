/*
 * Moves challenges from Unavailable over Available to Unlocked, with the state on the entity as
 * the link between the systems. Reaching a level makes a challenge Available, which wakes the
 * affordability check; a request to unlock takes the coins and sets Unlocked, which wakes that
 * check again and clears its flag.
 */
#include "progression/challenge/ChallengeUnlockSystems.h"

#include "app/tracking/TrackingService.h"
#include "platform/core/Numbers.h"

ChallengeAvailableSystem::ChallengeAvailableSystem(Contexts& contexts)
    : ReactiveSystem(contexts, {GameMatcher::LevelComplete, GameMatcher::CompletedLevels}),
      _challenges(_game.GetGroup(GameMatcher::AllOf(GameMatcher::ChallengeUnlockLevel, GameMatcher::ChallengeState))) {}

void ChallengeAvailableSystem::Execute(const GameEntities&) {
    // This is the level the player has reached, counted from 1. With 4 levels completed it is 5,
    // and it becomes 6 as soon as the fifth is won, before the count itself has risen. The sum
    // stops at the largest number and does not wrap.
    const int32_t level = SaturatingAdd(_game.completedLevels().Value, _game.isLevelComplete() ? 2 : 1);
    for (GameEntity challenge : _challenges)
        if (challenge.challengeState().Value == ChallengeState::Unavailable &&
            level >= challenge.challengeUnlockLevel().Value)
            challenge.ReplaceChallengeState(ChallengeState::Available);
}

void ChallengeUnlockSystem::Execute(const GameEntities& challenges) {
    for (GameEntity challenge : challenges) {
        // The state must be tested before `PayFor`, which takes the coins: a repeated request for
        // an unlocked challenge then costs nothing.
        if (challenge.challengeState().Value != ChallengeState::Available || !PayFor(challenge))
            continue;
        TrackingService::Instance().TrackChallengeLevelUnlock(challenge.challengeLevel().Value);
        challenge.ReplaceChallengeState(ChallengeState::Unlocked);
    }
}

bool ChallengeUnlockSystem::PayFor(GameEntity challenge) {
    if (!challenge.hasChallengeCosts())
        return true;
    const int32_t balance = _game.currency().Value, costs = challenge.challengeCosts().Value;
    // A balance equal to the costs is enough: 100 coins buy a challenge for 100 and leave 0.
    if (balance < costs)
        return false;
    _game.ReplaceCurrency(SaturatingSubtract(balance, costs));
    return true;
}

ChallengeAffordableSystem::ChallengeAffordableSystem(Contexts& contexts)
    : ReactiveSystem(contexts, {GameMatcher::ChallengeState, GameMatcher::Currency}),
      _challenges(_game.GetGroup(GameMatcher::AllOf(GameMatcher::ChallengeCosts, GameMatcher::ChallengeState))) {}

void ChallengeAffordableSystem::Execute(const GameEntities&) {
    // The flag is written in both directions, so it also falls when the challenge is sold or the
    // coins are spent elsewhere.
    for (GameEntity challenge : _challenges)
        challenge.isChallengeAffordable(challenge.challengeState().Value == ChallengeState::Available &&
                                        _game.currency().Value >= challenge.challengeCosts().Value);
}
