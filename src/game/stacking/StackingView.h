#pragma once

#include "app/views/EngineView.h"

namespace Plyfold {

/// Base of the views that last for one stacking level.
class StackingView : public EngineView, public IAnyCleanupStackListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyCleanupStack(GameEntity) final;

protected:
    /// Asks for the next block in a while, if the level still runs then.
    void SpawnBlockAfter(float seconds);

private:
    Lifetime _level;
};

} // namespace Plyfold
