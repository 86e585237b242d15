/*
 * Carries the idle world through Closed, Loading, Open and Unloading. Open and Close record the
 * wish in _wantedOpen and start scene work only from a settled stage; when the scene's callback
 * arrives, it compares the wish with the stage and may turn straight round. The puzzle's scene and
 * render pipeline are saved on leaving Closed and given back by Revert, so a reopening during the
 * unload keeps the values saved first.
 */
#include "idle/opening/IdleWorldLoader.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/core/Assets.h"
#include "app/tracking/TrackingService.h"
#include "app/views/IView.h"
#include "game/level/LevelService.h"
#include "idle/IdleService.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/scene/SceneManager.h"

namespace {

bool IsScreenOpen(GameEntity screen) {
    return screen && screen.isEnabled() && !screen.isDestroyed();
}

} // namespace

IdleWorldLoader::IdleWorldLoader(Contexts& contexts) : ContextsUser(contexts) {
    SceneManager::sceneLoaded().Add(this, [this](Scene& scene) { OnSceneLoaded(scene); });
    SceneManager::sceneUnloaded().Add(this, [this](Scene& scene) { OnSceneUnloaded(scene); });
}

void IdleWorldLoader::Open() {
    _wantedOpen = true;
    if (_stage == Stage::Closed) {
        // Saved before the pipeline is replaced below, and only from Closed: during an unload the
        // idle world's own pipeline would be saved instead.
        _game.SetIdleRevertProperties(SceneManager::activeScene(), RenderPipelineAsset::Current());
        StartLoading();
    }
    _gameState.isPause(true);
    OpenScreen(_buttons, "IdleUi");
    OpenScreen(_buildPanel, "IdleBuildUi");
    OpenScreen(_levelDisplay, "IdleLevelUi");
    RenderPipelineAsset::Current(Assets::Load<RenderPipelineAsset>(true, "Idle RenderPipelineAsset"));
    TrackingService::Instance().TrackOpenIdleWorld();
}

void IdleWorldLoader::Close() {
    _wantedOpen = false;
    // While Loading, nothing starts here; OnSceneLoaded sees the dropped wish and unloads.
    if (_stage == Stage::Open)
        StartUnloading();
    for (GameEntity screen : {_buildPanel, _levelDisplay, _buttons})
        if (IsScreenOpen(screen))
            screen.isDestroyed(true);
}

void IdleWorldLoader::Abandon() {
    if (_stage == Stage::Closed)
        return;
    // Behind a load that is under way, it waits its turn.
    if (_stage != Stage::Unloading)
        SceneManager::UnloadSceneAsync(SceneName);
    // Revert sets the stage to Closed, so the callbacks still to come for this scene are ignored
    // and no level starts.
    Revert();
}

void IdleWorldLoader::OpenScreen(GameEntity& screen, std::string asset) {
    // A screen already marked destroyed counts as closed, so closing and opening in quick
    // succession makes a new one.
    if (!IsScreenOpen(screen))
        screen = ViewGameContextExtension::CreateAppScreen(_game, std::move(asset), true);
}

void IdleWorldLoader::StartLoading() {
    _stage = Stage::Loading;
    _app.isAsyncLoading(true);
    SceneManager::LoadSceneAsync(SceneName, LoadSceneMode::Additive);
}

void IdleWorldLoader::StartUnloading() {
    _stage = Stage::Unloading;
    _app.isAsyncLoading(true);
    SceneManager::UnloadSceneAsync(SceneName);
}

void IdleWorldLoader::OnSceneLoaded(Scene& scene) {
    if (scene.name() != SceneName || _stage != Stage::Loading)
        return;
    _stage = Stage::Open;
    ShowPuzzle(false);
    SceneManager::activeScene(scene);
    if (_wantedOpen)
        _app.isAsyncLoading(false);
    else
        StartUnloading();
}

void IdleWorldLoader::OnSceneUnloaded(Scene& scene) {
    // An unload left over from Abandon may arrive when the stage is Closed, or Loading after a new
    // Open; in neither case may it touch the state.
    if (scene.name() != SceneName || _stage == Stage::Closed || _stage == Stage::Loading)
        return;
    IdleService::ClearSelectionAndFocus();
    if (_stage == Stage::Unloading && _wantedOpen) {
        StartLoading();
        return;
    }
    Revert();
    if (_game.isLevelComplete())
        LevelService::StartNextLevel();
}

void IdleWorldLoader::Revert() {
    _stage = Stage::Closed;
    RenderPipelineAsset::Current(_game.idleRevertProperties().RenderPipelineAsset);
    ShowPuzzle(true);
    SceneManager::activeScene(_game.idleRevertProperties().Scene);
    _gameState.isPause(false);
    _app.isAsyncLoading(false);
    _game.RemoveIdleRevertProperties();
}

void IdleWorldLoader::ShowPuzzle(bool shown) {
    if (const GameEntity light = _game.directionalLightEntity(); light && light.hasView() && light.view().Value)
        light.view().Value->gameObject().SetActive(shown);
    if (_game.hasCamera() && _game.camera().Value)
        _game.camera().Value->gameObject().SetActive(shown);
}
