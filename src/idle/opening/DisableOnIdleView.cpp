#include "idle/world/IdleSceneView.h"
#include "platform/scene/ScriptFields.h"

/// Hides its object when the idle world opens, and shows it when the world closes.
class DisableOnIdleView final : public IdleSceneView,
                                public IAnyIdleWorldListener,
                                public IAnyIdleWorldRemovedListener {
    void OnCreated() override { Link(contexts(), contexts().game.CreateEntity()); }

    void Link(Contexts& contexts, GameEntity entity) override {
        IdleSceneView::Link(contexts, entity);
        Listen<IAnyIdleWorldListener, IAnyIdleWorldRemovedListener>(this);
    }

    void OnAnyIdleWorld(GameEntity) override { gameObject().SetActive(false); }
    void OnAnyIdleWorldRemoved(GameEntity) override { gameObject().SetActive(true); }
};

REGISTER_SCRIPT(DisableOnIdleView);
