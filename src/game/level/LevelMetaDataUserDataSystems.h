// `CurrentLevelMetaData` holds the statistics of whichever level is played. Each of these saves them during its own
// type of level only, and `LoadMetaData` puts the saved ones back; text that cannot be read changes nothing.
#pragma once

#include "model/System.h"

class CurrentLevelMetaDataUserDataSystem final : public GameReactiveSystem {
public:
    explicit CurrentLevelMetaDataUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CurrentLevelMetaData) {}

    void Initialize() override { LoadMetaData(); }
    static void LoadMetaData();

private:
    void Execute(const GameEntities&) override;
};

/// Keeps one record for each challenge.
class CurrentChallengeLevelMetaDataUserDataSystem final : public GameReactiveSystem {
public:
    explicit CurrentChallengeLevelMetaDataUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CurrentLevelMetaData) {}

    static void LoadMetaData(int32_t level);

private:
    void Execute(const GameEntities&) override;
};
