#include "platform/host/GameRun.h"

#include "platform/audio/AudioOutput.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/host/Application.h"
#include "platform/host/Frame.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/DeepLinkClient.h"
#include "platform/vendors/Vendors.h"
#include "platform/web/UrlOpener.h"

GameRun::GameRun(const RunOptions& options, Desktop desktop) {
    Application::Instance().debug = options.debug;
    DataFolder::Open(options.data.empty() ? DataFolder::Default() : options.data);
    Settings::Load();
    Vendors::Start({options.country, options.language, desktop == Desktop::Use});
    if (desktop == Desktop::Use) {
        UrlOpener::UseDesktop();
        AudioOutput::OpenDevice();
    }
    if (!options.url.empty())
        DeepLinkClient::Instance().Deliver(options.url);
    SceneManager::LoadScene(SceneManager::FirstScene, LoadSceneMode::Single);
    // A pause or a quit may come before the first frame, and must find the game started.
    Scenes::StartNewScripts();
}

void GameRun::Step(float seconds) {
    if (_paused)
        ErrorBoundary::Run(Vendors::UpdatePaused);
    else
        Frame::Run(seconds);
}

void GameRun::Pause() {
    _paused = true;
    Input::CancelPointer();
    ErrorBoundary::Run([] { Application::Instance().pauseChanged.Invoke(true); });
    AudioOutput::Pause(true);
    Settings::Flush();
}

void GameRun::Resume() {
    _paused = false;
    AudioOutput::Pause(false);
    ErrorBoundary::Run([] { Application::Instance().pauseChanged.Invoke(false); });
}

void GameRun::Quit() {
    // A game that is paused already has heard so and stored its changes; a second report would count twice.
    if (!_paused)
        Pause();
    ErrorBoundary::Run([] { Application::Instance().quitting.Invoke(); });
    Settings::Flush();
}
