/*
 * Opens a start-up gate once its group of pending steps is empty, and runs the waiting callbacks,
 * destroying each one's entity afterwards.
 */
#include "app/startup/GateSystems.h"

void GateSystem::OpenIfClear() {
    if (_pending.empty())
        (_app.*_flag)(true);
}

void PostServicesInitializedCallbacksSystem::Execute(const AppEntities&) {
    for (AppEntity entity : _app.GetGroup(AppMatcher::PostServicesInitializedCallback)) {
        if (const auto callback = entity.postServicesInitializedCallback().Value)
            callback();
        entity.Destroy();
    }
}
