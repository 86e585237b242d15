#pragma once

#include "app/userdata/UserDataSystem.h"

#include <fmt/format.h>

/// Keeps one value of every challenge, under "<game>.Challenge.<index>.<name>".
template <class Record>
class ChallengeUserDataSystem : public EntityUserDataSystem<Record> {
protected:
    ChallengeUserDataSystem(Contexts& contexts, const char* name)
        : EntityUserDataSystem<Record>(contexts, GameMatcher::ChallengeLevel), _name(name) {}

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
