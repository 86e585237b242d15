#pragma once

#include "app/userdata/UserDataSystem.h"

#include <fmt/format.h>

/// Keeps one value of every challenge, under "<game>.Challenge.<index>.<name>".
template <class Record>
class ChallengeUserDataSystem : public EntityUserDataSystem<Record> {
protected:
    ChallengeUserDataSystem(Contexts& contexts, const char* name)
        : EntityUserDataSystem<Record>(contexts, GameMatcher::ChallengeLevel), _name(name) {}

    /// What the tear-down changed, such as a reward paid as the game quits, is stored here: no pass may follow it.
    void TearDown() override { GameReactiveSystem::Execute(); }

private:
    std::string Key(GameEntity challenge) const final {
        return fmt::format("{}.Challenge.{}.{}", HostedGame::Name(), challenge.challengeLevel().Value, _name);
    }

    const char* _name;
};

struct ChallengeRewardClaimedUserDataSystem final : ChallengeUserDataSystem<ChallengeRewardClaimed> {
    explicit ChallengeRewardClaimedUserDataSystem(Contexts& contexts)
        : ChallengeUserDataSystem(contexts, "RewardClaimed") {}
};

struct ChallengeStateUserDataSystem final : ChallengeUserDataSystem<ChallengeStateComponent> {
    explicit ChallengeStateUserDataSystem(Contexts& contexts) : ChallengeUserDataSystem(contexts, "State") {}
};

struct ChallengeScoreUserDataSystem final : ChallengeUserDataSystem<ChallengeScoreComponent> {
    explicit ChallengeScoreUserDataSystem(Contexts& contexts) : ChallengeUserDataSystem(contexts, "Score") {}
};

/// Keeps the mark of a win whose reward is not paid yet, which is stored with the win. A start that finds the mark,
/// after a crash or a kill, completes the challenge and pays its reward. An unreadable mark names no challenge.
class ChallengeRewardOwedUserDataSystem final : public UserDataSystem<GameEntity, ChallengeRewardOwedComponent> {
public:
    explicit ChallengeRewardOwedUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = ".Challenge.RewardOwed",
                                    .PerGame = true,
                                    .Default = -1,
                                    .Optional = true,
                                    .SaveOnTearDown = true}) {}

    void Initialize() override;
};
