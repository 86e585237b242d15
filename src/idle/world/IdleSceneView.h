#pragma once

#include "app/views/EngineView.h"

/// Base of the views that nothing else links: those that come with the idle world's scene, and those inside a screen or
/// the puzzle's interface. Each makes its own entity, and takes it along when it goes.
class IdleSceneView : public EngineView {
protected:
    void OnDestroying() override {
        GameEntity entity = LinkedEntity();
        Unlink();
        if (entity && entity.isEnabled())
            entity.Destroy();
    }
};
