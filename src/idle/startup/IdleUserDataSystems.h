// What the idle game saves. Everything else is derived from it at each start.
#pragma once

#include "app/userdata/UserDataSystem.h"

/// The coins that the islands have ever paid.
struct TotalIdleCollectUserDataSystem final : UserDataSystem<GameStateEntity, TotalIdleCollectComponent> {
    explicit TotalIdleCollectUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Game.TotalIdleCollect"}) {}
};

/// Whether each island is open.
struct IdleIslandUnlockedUserDataSystem final : EntityUserDataSystem<IdleIslandUnlockedComponent> {
    explicit IdleIslandUnlockedUserDataSystem(Contexts& contexts)
        : EntityUserDataSystem(contexts, GameMatcher::IdleIsland) {}
    std::string Key(GameEntity island) const override;
};

/// Whether the player has watched it open.
struct IdleIslandUnlockSeenUserDataSystem final : EntityUserDataSystem<IdleIslandUnlockSeenComponent> {
    explicit IdleIslandUnlockSeenUserDataSystem(Contexts& contexts)
        : EntityUserDataSystem(contexts, GameMatcher::IdleIsland) {}
    std::string Key(GameEntity island) const override;
};

/// When each area's wait began: now without a saved time, and long ago with one that cannot be read. Saved games rely
/// on the key having no island in it.
struct IdleAreaLastCollectedUserDataSystem final : EntityUserDataSystem<IdleLastCollectedComponent> {
    explicit IdleAreaLastCollectedUserDataSystem(Contexts& contexts)
        : EntityUserDataSystem(contexts, GameMatcher::IdleArea) {}
    std::string Key(GameEntity area) const override;
    DateTime Load(GameEntity area) const override;
};

/// The levels of one kind of structure, held to each one's range.
class IdleStructureLevelUserDataSystem : public EntityUserDataSystem<IdleStructureLevelComponent> {
protected:
    IdleStructureLevelUserDataSystem(Contexts& contexts, const ecs::Matcher<GameEntity>& kind, std::string kindName)
        : EntityUserDataSystem(contexts, kind), _kindName(std::move(kindName)) {}

private:
    std::string Key(GameEntity structure) const override;
    std::string LegacyKey(GameEntity structure) const override;
    int32_t Load(GameEntity structure) const override;

    std::string _kindName;
};

struct IdleBuildingLevelUserDataSystem final : IdleStructureLevelUserDataSystem {
    explicit IdleBuildingLevelUserDataSystem(Contexts& contexts)
        : IdleStructureLevelUserDataSystem(contexts, GameMatcher::IdleBuilding, "Building") {}
};

struct IdleDecorationLevelUserDataSystem final : IdleStructureLevelUserDataSystem {
    explicit IdleDecorationLevelUserDataSystem(Contexts& contexts)
        : IdleStructureLevelUserDataSystem(contexts, GameMatcher::IdleDecoration, "Decoration") {}
};

struct IdleIslandUpgradeLevelUserDataSystem final : IdleStructureLevelUserDataSystem {
    explicit IdleIslandUpgradeLevelUserDataSystem(Contexts& contexts)
        : IdleStructureLevelUserDataSystem(contexts, GameMatcher::IdleIslandUpgrade, "Upgrade") {}
};

/// The videos watched for each decoration and not yet spent, never fewer than none. This key has no island in it
/// either.
struct IdleDecorationAdsWatchedUserDataSystem final : EntityUserDataSystem<IdleStructureAdsWatchedComponent> {
    explicit IdleDecorationAdsWatchedUserDataSystem(Contexts& contexts)
        : EntityUserDataSystem(contexts, GameMatcher::IdleDecoration) {}
    std::string Key(GameEntity decoration) const override;
    int32_t Load(GameEntity decoration) const override;
};
