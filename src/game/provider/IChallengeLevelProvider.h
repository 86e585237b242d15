#pragma once

#include "game/provider/ILevelProvider.h"
#include "model/Contexts.h"

/// A provider that also builds challenge levels. Find it with `std::dynamic_pointer_cast`.
class IChallengeLevelProvider : public virtual ILevelProvider {
public:
    /// Runs once for each challenge's entity, when the game comes up.
    virtual void InitializeChallenge(GameEntity entity, int32_t level) = 0;
    virtual void CreateChallenge(int32_t level) = 0;
};
