// What follows from a structure's level: its present and next records, and the numbers in them.
#pragma once

#include "model/System.h"
#include "model/idle/IdleStructureConfig.h"
#include "platform/ecs/RecordSlot.h"

/// Picks the records of the level and of the next one. At the highest level they are the same.
class IdleStructureConfigSystem final : public GameReactiveSystem {
public:
    explicit IdleStructureConfigSystem(Contexts& contexts)
        : ReactiveSystem(contexts,
                         GameMatcher::AllOf(GameMatcher::IdleStructureLevel, GameMatcher::IdleStructureConfigs)) {}

private:
    void Execute(const GameEntities& structures) override;
};

/// Keeps the component `Target` at a field of the record that `Source` holds, for as long as there is one. It serves
/// the structures that have the component `Kind`.
template <class Kind, class Source, class Target, class Level, int32_t Level::*Field>
class IdleLevelFieldSystem final : public GameReactiveSystem {
public:
    explicit IdleLevelFieldSystem(Contexts& contexts)
        : ReactiveSystem(contexts,
                         ecs::ComponentMatcher<GameEntity>(contexts.game.SlotOf(typeid(Source))).AddedOrRemoved()),
          _kind(_game), _source(_game), _target(_game) {}

private:
    bool Filter(GameEntity entity) override { return entity.Has(_kind.slot()); }

    void Execute(const GameEntities& structures) override {
        for (GameEntity structure : structures) {
            if (structure.Has(_source.slot()))
                _target.Replace(structure, {static_cast<const Level&>(*_source.Get(structure).Value).*Field});
            else if (structure.Has(_target.slot()))
                structure.Remove(_target.slot());
        }
    }

    ecs::RecordSlot<Kind> _kind;
    ecs::RecordSlot<Source> _source;
    ecs::RecordSlot<Target> _target;
};

/// A building's next price.
using IdleStructureCurrencyCostsSystem =
    IdleLevelFieldSystem<IdleBuildingComponent, IdleStructureNextConfigComponent, IdleCurrencyCostsComponent,
                         IdleBuildingLevelConfig, &IdleBuildingLevelConfig::CurrencyCosts>;

/// A building's present income.
using IdleStructureCurrencyGainSystem =
    IdleLevelFieldSystem<IdleBuildingComponent, IdleStructureConfigComponent, IdleCurrencyGainComponent,
                         IdleBuildingLevelConfig, &IdleBuildingLevelConfig::CurrencyGain>;

/// The videos for a decoration's next level.
using IdleStructureAdCostsSystem =
    IdleLevelFieldSystem<IdleDecorationComponent, IdleStructureNextConfigComponent, IdleAdCostsComponent,
                         IdleDecorationLevelConfig, &IdleDecorationLevelConfig::AdCosts>;

/// The cost of an island upgrade's next level.
using IdleStructureLevelCostsSystem =
    IdleLevelFieldSystem<IdleIslandUpgradeComponent, IdleStructureNextConfigComponent, IdleLevelCostsComponent,
                         IdleIslandUpgradeLevelConfig, &IdleIslandUpgradeLevelConfig::LevelCost>;
