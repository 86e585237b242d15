#include "idle/world/IdleSceneView.h"
#include "platform/render/Camera.h"
#include "platform/scene/ScriptFields.h"

/// Makes its object's camera known as that of the idle world.
class IdleWorldCameraView final : public IdleSceneView {
    void OnCreated() override {
        GameEntity entity = contexts().game.CreateEntity();
        entity.AddIdleWorldCamera(gameObject().Get<Camera>());
        Link(contexts(), entity);
    }
};

REGISTER_SCRIPT(IdleWorldCameraView);
