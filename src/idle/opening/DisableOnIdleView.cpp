#include "app/views/Subscriptions.h"
#include "platform/scene/ScriptFields.h"

/// Hides its object when the idle world opens, and shows it when the world closes.
class DisableOnIdleView final : public Script, public IAnyIdleWorldListener, public IAnyIdleWorldRemovedListener {
    void OnCreated() override { _subscriptions.Listen<IAnyIdleWorldListener, IAnyIdleWorldRemovedListener>(this); }
    void OnAnyIdleWorld(GameEntity) override { gameObject().SetActive(false); }
    void OnAnyIdleWorldRemoved(GameEntity) override { gameObject().SetActive(true); }

    Subscriptions _subscriptions;
};

REGISTER_SCRIPT(DisableOnIdleView);
