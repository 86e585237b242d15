// Each level of a structure gives experience, and experience raises the idle level.
#pragma once

#include "model/System.h"

/// Works the idle level and experience out from the saved levels of the structures, without reporting any.
class IdleInitializeLevelAndExperienceSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Grants the experience of a level that was bought. One that was merely set grants none.
class IdleExperienceFromUpgradeSystem final : public GameReactiveSystem {
public:
    explicit IdleExperienceFromUpgradeSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureLevel) {}

private:
    bool Filter(GameEntity entity) override {
        return entity.hasIdleStructureConfig() && entity.doIdleStructureUpgrade();
    }
    void Execute(const GameEntities& structures) override;
};

/// Adds the grants, and starts the bursts of those that have a source.
class IdleGainExperienceSystem final : public GameReactiveSystem {
public:
    explicit IdleGainExperienceSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IdleGainExperience) {}

private:
    void Execute(const GameEntities& grants) override;
};

/// Turns experience into idle levels, and reports each.
class IdleLevelUpSystem final : public GameReactiveSystem {
public:
    explicit IdleLevelUpSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IdleExperience) {}

private:
    void Execute(const GameEntities&) override;
};

/// Tells analytics the experience within the idle level.
class IdleUserPropertySystem final : public GameReactiveSystem {
public:
    explicit IdleUserPropertySystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::IdleExperience) {}

private:
    void Execute(const GameEntities&) override;
};
