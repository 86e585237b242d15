#pragma once

// The attribution service: its start, and the values that are kept current in it and from it.

#include "app/logging/Logger.h"
#include "platform/scene/Routine.h"
#include "services/startup/ServiceStartSystem.h"

/// Starts the service with the player's choices.
class InitAdjustSystem final : public ServiceStartSystem {
public:
    explicit InitAdjustSystem(Contexts& contexts) : ServiceStartSystem(contexts) {}
    void Initialize() override;

private:
    static constexpr Logger _logger{"InitAdjustSystem"};

    void Start() override;
};

/// Ends the service's delayed start once all services are up.
class AddAdjustSessionCallbackParameterSystem final : public AppReactiveSystem {
public:
    explicit AddAdjustSessionCallbackParameterSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized) {}

private:
    void Execute(const AppEntities&) override;
};

/// Keeps the session parameter "game" at the active game's name.
class AddAdjustGameSwitchSessionCallbackParameterSystem final : public AppReactiveSystem {
public:
    explicit AddAdjustGameSwitchSessionCallbackParameterSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {AppMatcher::AllServicesInitialized, AppMatcher::ActiveGame.AddedOrRemoved()}) {}

private:
    bool Filter(AppEntity) override { return _app.areAllServicesInitialized(); }
    void Execute(const AppEntities&) override;
};

/// Publishes the service's id for this device as `AdId`, as soon as there is one.
class GetAdjustAdIdSystem final : public AppReactiveSystem {
public:
    explicit GetAdjustAdIdSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized) {}

private:
    void Execute(const AppEntities&) override { Routines::Start(this, AwaitId()); }
    Routine AwaitId();
};
