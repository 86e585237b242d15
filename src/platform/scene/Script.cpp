#include "platform/scene/Script.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/scene/SceneState.h"

Transform& Script::transform() const {
    return _object->transform();
}

void Script::enabled(bool value) {
    _enabled = value;
    if (_object)
        Refresh();
}

void Script::DestroyScript() {
    Require(this != &transform(), "The transform of \"{}\" cannot be taken off it.", _object->name());
    enabled(false);
    SceneState::Instance().doomedScripts.emplace_back(this);
}

void Script::CreateIfDue() {
    if (_stage != Stage::Made || !_object->activeInHierarchy())
        return;
    _stage = Stage::Creating;
    ErrorBoundary::Run([this] { OnCreated(); });
    _stage = Stage::Created;
}

void Script::Refresh() {
    CreateIfDue();
    const bool live = _stage == Stage::Created || _stage == Stage::Started;
    const bool running = live && _enabled && _object->activeInHierarchy();
    if (std::exchange(_running, running) == running)
        return;
    if (running && !std::exchange(_inFrameList, true))
        SceneState::Instance().frameList.push_back(this);
    ErrorBoundary::Run([&] { running ? OnEnabled() : OnDisabled(); });
}

void Script::StartIfDue() {
    if (_stage != Stage::Created || !_running)
        return;
    _stage = Stage::Started;
    ErrorBoundary::Run([this] { OnStart(); });
}

void Script::Retire() {
    const Stage reached = std::exchange(_stage, Stage::Destroyed);
    Refresh();
    if (reached != Stage::Made && reached != Stage::Destroyed)
        ErrorBoundary::Run([this] { OnDestroying(); });
}
