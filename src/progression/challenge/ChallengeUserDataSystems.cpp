#include "progression/challenge/ChallengeUserDataSystems.h"

#include "progression/challenge/Challenges.h"

void ChallengeRewardOwedUserDataSystem::Initialize() {
    UserDataSystem::Initialize();
    if (!_game.hasChallengeRewardOwed())
        return;
    // The mark is stored a pass before a first win's state; a kill in between lost the win, and so its reward.
    const GameEntity challenge = _game.GetEntityWithChallengeLevel(_game.challengeRewardOwed().Value);
    if (challenge && challenge.hasChallengeState() && challenge.challengeState().Value == ChallengeState::Completed)
        Challenges::PayOwedReward(_game);
    else
        _game.RemoveChallengeRewardOwed();
}
