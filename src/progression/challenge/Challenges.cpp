#include "progression/challenge/Challenges.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "game/level/LevelService.h"
#include "platform/core/DateTime.h"

GameEntity Challenges::Current(GameContext& game) {
    if (!LevelService::IsPlaying(LevelType::Challenge))
        return nullptr;
    return game.GetEntityWithChallengeLevel(LevelService::CurrentLevel());
}

void Challenges::MarkFailed(GameEntity challenge) {
    if (challenge.challengeState().Value != ChallengeState::Completed)
        challenge.ReplaceChallengeState(ChallengeState::Failed);
}

int32_t Challenges::Payout(GameEntity challenge) {
    const int32_t reward = challenge.challengeReward().Value;
    return challenge.isChallengeRewardClaimed() ? reward / 2 : reward;
}

std::string Challenges::ClockText(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

void Challenges::OpenScreen(GameContext& game) {
    ViewGameContextExtension::CreateGameScreen(game, "Plyfold ChallengesScreen", /*isPooled=*/true);
}
