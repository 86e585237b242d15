#pragma once

#include "app/startup/StartUpStep.h"
#include "model/System.h"

/// Base of the systems that start an outside service once consent and the remote values are settled. Each holds the
/// second gate of start-up until it calls `Finish`.
class ServiceStartSystem : public AppReactiveSystem {
public:
    void Initialize() override { BeginInitializationStep(_app, this); }

protected:
    explicit ServiceStartSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::InitializeServices) {}

    virtual void Start() = 0;
    /// Call it whether the service has started or failed.
    void Finish() { EndInitializationStep(_app, this); }

private:
    void Execute(const AppEntities&) final { Start(); }
};
