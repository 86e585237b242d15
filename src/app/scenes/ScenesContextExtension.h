#pragma once

#include "model/Contexts.h"
#include "platform/scene/SceneManager.h"

namespace ScenesContextExtension {

/// Starts to load a scene. The entity has `Progress` while it loads, and then `Scene`.
inline AppEntity LoadSceneAsync(AppContext& context, int sceneBuildIndex, LoadSceneMode loadSceneMode) {
    const AppEntity entity = context.CreateEntity();
    entity.AddSceneBuildIndex(sceneBuildIndex);
    entity.AddProgress(0);
    entity.AddAsyncOperation(SceneManager::LoadSceneAsync(sceneBuildIndex, loadSceneMode));
    return entity;
}

} // namespace ScenesContextExtension
