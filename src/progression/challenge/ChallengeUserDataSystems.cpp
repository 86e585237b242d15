#include "progression/challenge/ChallengeUserDataSystems.h"

#include "progression/challenge/Challenges.h"

void ChallengeRewardOwedUserDataSystem::Initialize() {
    UserDataSystem::Initialize();
    if (!_game.hasChallengeRewardOwed())
        return;
    // Only a win makes the mark, and it reaches the store a pass before a first win's state: so the mark stands for the
    // win, whose state may be missing yet.
    if (const GameEntity challenge = _game.GetEntityWithChallengeLevel(_game.challengeRewardOwed().Value))
        challenge.ReplaceChallengeState(ChallengeState::Completed);
    Challenges::PayOwedReward(_game);
}
