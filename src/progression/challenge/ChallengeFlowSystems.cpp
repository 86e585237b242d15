/*
 * Takes a challenge from its request to its end. At start-up one entity with a reward is made for
 * each challenge; a `StartChallenge` request then sets up the metadata by ordinal, clears the
 * table and has the provider build the picture by index. When a level ends, the fail or the
 * complete system reports it, marks the current challenge, moves the ordinal on and saves. Both do
 * nothing when no challenge is current.
 */
#include "progression/challenge/ChallengeFlowSystems.h"

#include "app/tracking/TrackingService.h"
#include "game/level/LevelService.h"
#include "game/provider/IChallengeLevelProvider.h"
#include "model/config/IChallengeConfig.h"
#include "model/config/ILevelConfig.h"
#include "platform/core/Numbers.h"
#include "progression/challenge/Challenges.h"
#include "ui/hud/GameUiBlockers.h"

namespace {

/// Null when the game has no provider, or one that builds no challenges.
std::shared_ptr<IChallengeLevelProvider> ChallengeProvider(GameContext& game) {
    return game.hasLevelProvider() ? std::dynamic_pointer_cast<IChallengeLevelProvider>(game.levelProvider().Value)
                                   : nullptr;
}

} // namespace

void InitializeChallengeSystem::Initialize() {
    const auto provider = ChallengeProvider(_game);
    if (!provider)
        return;
    const std::vector<int32_t>& rewards = _config.challenge().Rewards();
    const int32_t count = LevelService::ChallengeLevelCount();
    // More rewards than challenges are fine, but with fewer the loop below would read past the end
    // of the list.
    Require(std::ssize(rewards) >= count, "There are {} challenges, but only {} rewards.", count, rewards.size());
    for (int32_t index = 0; index < count; ++index) {
        GameEntity challenge = _game.CreateEntity();
        challenge.AddChallengeLevel(index);
        challenge.AddChallengeReward(rewards[index]);
        provider->InitializeChallenge(challenge, index);
    }
}

bool StartChallengeSystem::Filter(GameEntity entity) {
    // Without a provider the request is turned away here, before anything of the running level is
    // touched.
    return entity.hasStartChallenge() && ChallengeProvider(_game);
}

void StartChallengeSystem::Execute(const GameEntities& requests) {
    for (GameEntity request : requests)
        request.isDestroyed(true);
    // Requests before the last are dropped, and a negative ordinal counts as 0, the first
    // challenge.
    const int32_t ordinal = std::max(requests.back().startChallenge().Value, 0);
    LevelService::InitializeChallengeMetaData(ordinal);
    LevelService::CleanUp();
    // Counts this start as a try. It comes after the metadata are set up, so that it changes those
    // of the new challenge, and it stays at the largest value instead of wrapping.
    LevelService::ChangeMetaData([](LevelMetaData& data) { data.Retries = SaturatingAdd(data.Retries, 1); });

    // The metadata above go by the ordinal; the level, the provider and the report from here on go
    // by the index.
    const int32_t index = ConvertLevelIndex(ordinal);
    _game.ReplaceLevelType(LevelType::Challenge);
    _game.ReplaceCurrentLevel(index);
    const auto provider = ChallengeProvider(_game);
    provider->CreateChallenge(index);
    provider->OnLevelStart(index);
    TrackingService::Instance().TrackLevelStart(index, index, false, LevelType::Challenge);
}

// With 10 pictures, ordinals 0 to 9 give the same index. Ordinal 10 begins a repeat, where the
// removed lower levels and the shuffle groups decide which picture comes.
int32_t StartChallengeSystem::ConvertLevelIndex(int32_t ordinal) {
    return _repeatCycle.PictureOf(ordinal, {.pictureCount = LevelService::ChallengeLevelCount(),
                                            .removedLower = LevelService::ChallengeRemovedLowerLevels(),
                                            .shuffleGroups = _config.level().ShuffleGroups()});
}

void ChallengeFailSystem::Execute(const GameEntities&) {
    const GameEntity challenge = Challenges::Current(_game);
    if (!challenge)
        return;
    // Reported first, while the current level and its metadata still describe the challenge that
    // has just ended.
    TrackingService::Instance().TrackChallengeLevelFail(LevelService::CurrentLevel(),
                                                        *_game.currentLevelMetaData().Data);
    Challenges::MarkFailed(challenge);
    LevelService::ChallengeSeen();
    // Comes last, so that the failed state and the moved ordinal are in place when the save is
    // made.
    LevelService::SaveWin();
}

void ChallengeCompleteSystem::Execute(const GameEntities&) {
    const GameEntity challenge = Challenges::Current(_game);
    if (!challenge)
        return;
    TrackingService::Instance().TrackChallengeLevelComplete(LevelService::CurrentLevel(),
                                                            *_game.currentLevelMetaData().Data);
    challenge.ReplaceChallengeState(ChallengeState::Completed);
    // Only notes the debt. It is recorded before the save, and paid later by the popup or by the
    // tear-down.
    Challenges::OweReward(_game, challenge);
    LevelService::ChallengeSeen();
    LevelService::SaveWin();
}

void GameUiChallengeBlockerSystem::Execute(const GameEntities&) {
    // `this` names the one who blocks, so `TearDown` must pass the same key to lift this block.
    SetDefaultGameUiBlocked(_game, this, LevelService::IsPlaying(LevelType::Challenge));
}

void GameUiChallengeBlockerSystem::TearDown() {
    SetDefaultGameUiBlocked(_game, this, false);
}
