/*
 * Builds the system tree when the script is created, initializes it on start, then runs `Execute`
 * and `Cleanup` on each frame, with one extra round when the app pauses.
 */
#include "launch/AppController.h"

#include "platform/core/Error.h"
#include "platform/host/Application.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(AppController);

void AppController::OnCreated() {
    Application& application = Application::Instance();
    application.lowMemory.Add(this, Resources::UnloadUnused);
    gameObject().KeepAcrossLoads();
    _contexts = &Contexts::sharedInstance();
    // The calling thread's id is passed down as that of the main thread, so this has to run there.
    _appSystems = std::make_shared<AppSystems>(*_contexts, std::this_thread::get_id());
    _contexts->app.SetAppSystems(_appSystems);

    application.pauseChanged.Add(this, [this](bool paused) { OnPauseChanged(paused); });
    application.quitting.Add(this, [this] { _appSystems->TearDown(); });
}

void AppController::OnStart() {
    Require(_appSystems != nullptr, "The app's systems could not be made.");
    _appSystems->Initialize();
}

void AppController::OnFrame() {
    if (!_appSystems)
        return;
    _appSystems->Execute();
    _appSystems->Cleanup();
}

void AppController::OnPauseChanged(bool paused) {
    // Set before the extra frame, so that the systems can see the pause while they run in it.
    _contexts->app.isAppPaused(paused);
    // There may never be another frame, so the systems get one now in which to save.
    if (paused)
        OnFrame();
}
