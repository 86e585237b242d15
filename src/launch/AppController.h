#pragma once

#include "launch/AppSystems.h"
#include "model/Contexts.h"
#include "platform/scene/Script.h"

/// The app's entry: the one script of the first scene that drives all systems.
class AppController final : public Script {
private:
    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;

    void OnPauseChanged(bool paused);

    /// The hub, which outlives the controller.
    Contexts* _contexts = nullptr;
    std::shared_ptr<AppSystems> _appSystems;
};
