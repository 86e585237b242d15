#pragma once

#include "game/provider/AbstractDefaultLevelProvider.h"
#include "game/provider/IStackingLevelProvider.h"

/// The base for a game with stacking levels. Its challenges end in popups of their own.
class AbstractStackingLevelProvider : public AbstractDefaultLevelProvider, public IStackingLevelProvider {
public:
    using AbstractDefaultLevelProvider::AbstractDefaultLevelProvider;

    void OnLevelComplete(int32_t level) override;
    void OnLevelFailed(int32_t level) override;

    virtual void InitializeChallenge(GameEntity entity, int32_t level) = 0;
    virtual void CreateChallenge(int32_t level) = 0;
};
