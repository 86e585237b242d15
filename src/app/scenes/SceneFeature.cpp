/*
 * Starts the configured scenes together, polls their loads, and raises a flag once none is left to
 * wait for. The systems pass work on through each scene's entity: `AsyncOperation` means that it
 * is loading, `Scene` that it has arrived, and `Preloading` that the final flag still waits for
 * it.
 */
#include "app/scenes/SceneFeature.h"

#include "app/scenes/ScenesContextExtension.h"
#include "model/System.h"
#include "model/config/AssetSceneConfig.h"

namespace {

class InitSceneConfigSystem final : public System {
public:
    using System::System;

    // The config has to be set during initialization, since the preloading system reads the index
    // range from it later.
    void Initialize() override { _config.SetSceneConfig(AssetSceneConfig::Load("Scene Config")); }
};

class PreloadScenesFromBuildSettingsSystem final : public AppReactiveSystem {
public:
    explicit PreloadScenesFromBuildSettingsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::InitializeServices) {}

private:
    // If the flag has been set beforehand, nothing is preloaded.
    bool Filter(AppEntity entity) override { return entity.doInitializeServices() && !_app.areAllScenesPreloaded(); }

    void Execute(const AppEntities&) override {
        // The end index is excluded: a start of 1 and an end of 4 load scenes 1, 2 and 3. Additive
        // loading keeps them from replacing one another.
        for (int index = _config.scene().StartIndex(); index < _config.scene().EndIndex(); ++index)
            ScenesContextExtension::LoadSceneAsync(_app, index, LoadSceneMode::Additive).isPreloading(true);
    }
};

class LoadSceneAsyncSystem final : public System {
public:
    using System::System;

    void Execute() override {
        for (AppEntity entity : _loading) {
            const AsyncOperation& operation = *entity.asyncOperation().Value;
            // Written before the test for completion, so the last progress is also published
            // before the component goes.
            entity.ReplaceProgress(operation.progress());
            if (!operation.isDone())
                continue;
            // Adding `Scene` is what triggers `AllScenesPreloadedSystem`. Removing the other two
            // takes the entity out of the polled group, so its scene is added only once.
            entity.AddScene(SceneManager::GetSceneByBuildIndex(entity.sceneBuildIndex().Value));
            entity.RemoveAsyncOperation();
            entity.RemoveProgress();
        }
    }

private:
    AppGroup _loading =
        _app.GetGroup(AppMatcher::AllOf(AppMatcher::SceneBuildIndex, AppMatcher::Progress, AppMatcher::AsyncOperation));
};

class AllScenesPreloadedSystem final : public AppReactiveSystem {
public:
    explicit AllScenesPreloadedSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::Scene) {}

private:
    // Scenes loaded through `LoadSceneAsync` for other purposes have no `Preloading` mark and are
    // ignored here.
    bool Filter(AppEntity entity) override {
        return entity.hasScene() && entity.isPreloading() && !_app.areAllScenesPreloaded();
    }

    void Execute(const AppEntities& entities) override {
        // The whole batch is cleared before the group is checked. If two of three scenes arrive
        // together, both lose their mark, and the third still holds the flag back.
        for (AppEntity entity : entities)
            entity.isPreloading(false);
        if (_app.GetGroup(AppMatcher::Preloading).empty())
            _app.areAllScenesPreloaded(true);
    }
};

} // namespace

SceneFeature::SceneFeature(Contexts& contexts) {
    AddAll<InitSceneConfigSystem, PreloadScenesFromBuildSettingsSystem, LoadSceneAsyncSystem, AllScenesPreloadedSystem>(
        contexts);
}
