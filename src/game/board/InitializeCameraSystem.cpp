/*
 * Instantiates the camera view, links it to a fresh entity and publishes its camera to the game
 * context, then switches the app's camera object off until TearDown switches it on again.
 */
#include "game/board/InitializeCameraSystem.h"

#include "app/core/Assets.h"
#include "platform/render/Camera.h"
#include "ui/camera/CameraView.h"

namespace Plyfold {

void InitializeCameraSystem::Initialize() {
    const GameEntity entity = _game.CreateEntity();
    const Handle<CameraView> view = Assets::Instantiate<CameraView>(false, "Plyfold Camera");
    view->Link(_contexts, entity);
    entity.AddView(view);
    _game.ReplaceCamera(view->Camera);
    ShowAppCamera(false);
}

void InitializeCameraSystem::ShowAppCamera(bool active) {
    _app.appCamera().Value->gameObject().SetActive(active);
}

} // namespace Plyfold
