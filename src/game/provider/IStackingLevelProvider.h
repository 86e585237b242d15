#pragma once

#include "game/provider/ILevelProvider.h"
#include "model/Contexts.h"

/// A provider that also builds stacking levels.
class IStackingLevelProvider : public virtual ILevelProvider {
public:
    virtual void InitializeStackLevel(GameEntity entity, int32_t level) = 0;
    virtual void CreateStackLevel(int32_t level) = 0;
};
