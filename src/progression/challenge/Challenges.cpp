/*
 * Finds the challenge being played and settles what its win pays. The debt is a single mark on the
 * game context that holds the challenge's level: `OweReward` sets it, and `PayOwedReward` takes it
 * off, pays the coins and sets the claimed flag that halves later payouts.
 */
#include "progression/challenge/Challenges.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/tracking/TrackingService.h"
#include "game/level/LevelService.h"
#include "platform/core/DateTime.h"
#include "platform/core/Numbers.h"
#include "progression/currency/GameContextCurrencyExtensions.h"

GameEntity Challenges::Current(GameContext& game) {
    // The kind of level is checked first, because the number of an ordinary level could also be
    // that of a challenge.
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
    // The division drops the remainder: a reward of 25 pays 12 from the second win on.
    return challenge.isChallengeRewardClaimed() ? reward / 2 : reward;
}

void Challenges::OweReward(GameContext& game, GameEntity challenge) {
    // One mark is kept: a win whose popup never paid is paid before the next is marked.
    PayOwedReward(game);
    game.ReplaceChallengeRewardOwed(challenge.challengeLevel().Value);
}

void Challenges::PayOwedReward(GameContext& game, std::optional<Vector2> from) {
    if (!game.hasChallengeRewardOwed())
        return;
    const GameEntity challenge = game.GetEntityWithChallengeLevel(game.challengeRewardOwed().Value);
    // The mark goes before anything is paid, so a second call finds no debt. It also goes when no
    // challenge has that level, and nothing is paid then.
    game.RemoveChallengeRewardOwed();
    if (!challenge)
        return;
    // The amount has to be worked out before the claimed flag is set at the end, or the first win
    // would already be halved.
    const int32_t amount = Payout(challenge);
    if (from)
        GameContextCurrencyExtensions::CollectCurrencyAt(game, *from, amount);
    else
        GameContextCurrencyExtensions::CollectCurrency(game, amount);
    TrackingService::Instance().TrackCurrencyReceived(
        "challenge_complete", amount, SaturatingAdd(game.currency().Value, amount),
        fmt::format("challenge_{}", LevelService::ChallengeCurrentLevel()), "SoftCurrency");
    challenge.isChallengeRewardClaimed(true);
}

std::string Challenges::ClockText(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Each part is padded to two digits, and the minutes are those within the hour: 75 seconds
    // give "01:15", and so do 3675.
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

void Challenges::OpenScreen(GameContext& game) {
    ViewGameContextExtension::CreateGameScreen(game, "Plyfold ChallengesScreen", /*isPooled=*/true);
}
