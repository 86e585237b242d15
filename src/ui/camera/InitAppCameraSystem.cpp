/*
 * Instantiates the app camera's view and stores its `Camera` in the App context.
 */
#include "ui/camera/InitAppCameraSystem.h"

#include "app/core/Assets.h"
#include "ui/camera/CameraView.h"

void InitAppCameraSystem::Initialize() {
    _app.SetAppCamera(Assets::Instantiate<CameraView>(false, "App Camera")->Camera);
}
