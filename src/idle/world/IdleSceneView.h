#pragma once

#include "app/views/EngineView.h"

/// Base of the views that come with the idle world's scene. Each makes its own entity, and takes it along when it goes.
class IdleSceneView : public EngineView {
protected:
    void OnDestroying() override {
        GameEntity entity = LinkedEntity();
        Unlink();
        if (entity && entity.isEnabled())
            entity.Destroy();
    }
};
