#pragma once

#include "model/System.h"

/// Works out what an area pays when the income of one of its buildings changes. Its wait begins when it first earns.
class IdleAreaCurrencyGainSystem final : public GameReactiveSystem {
public:
    explicit IdleAreaCurrencyGainSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::IdleCurrencyGain, GameMatcher::IdleBuilding)) {}

private:
    void Execute(const GameEntities& buildings) override;
    GameEntities AreasOf(const GameEntities& buildings) const;
    int32_t BuildingIncome(GameEntity area) const;
    int32_t BonusLevels() const;
};
