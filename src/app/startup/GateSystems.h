#pragma once

#include "model/System.h"

/// Sets a flag, for good, once no step of one kind is pending. It must stand after those that begin such steps.
class GateSystem : public AppReactiveSystem {
public:
    void Initialize() override { OpenIfClear(); }

protected:
    using Flag = void (AppContext::*)(bool);

    GateSystem(Contexts& contexts, ecs::ComponentMatcher<AppEntity> pending, Flag flag)
        : ReactiveSystem(contexts, pending.Removed()), _pending(contexts.app.GetGroup(pending)), _flag(flag) {}

private:
    void Execute(const AppEntities&) override { OpenIfClear(); }
    void OpenIfClear();

    AppGroup _pending;
    Flag _flag;
};

/// The first gate.
class AllPreServicesInitializedSystem final : public GateSystem {
public:
    explicit AllPreServicesInitializedSystem(Contexts& contexts)
        : GateSystem(contexts, AppMatcher::PendingPreInitialization, &AppContext::areAllPreServicesInitialized) {}
};

/// The second gate.
class AllServicesInitializedSystem final : public GateSystem {
public:
    explicit AllServicesInitializedSystem(Contexts& contexts)
        : GateSystem(contexts, AppMatcher::PendingInitialization, &AppContext::areAllServicesInitialized) {}
};

/// Runs the callbacks that have waited for the second gate, as it opens. Later ones are never run.
class PostServicesInitializedCallbacksSystem final : public AppReactiveSystem {
public:
    explicit PostServicesInitializedCallbacksSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized) {}

private:
    void Execute(const AppEntities&) override;
};

/// The last gate: the services are up and the scenes are in.
class AppInitializedSystem final : public AppReactiveSystem {
public:
    explicit AppInitializedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {AppMatcher::AllServicesInitialized, AppMatcher::AllScenesPreloaded}) {}

private:
    bool Filter(AppEntity) override { return _app.areAllServicesInitialized() && _app.areAllScenesPreloaded(); }
    void Execute(const AppEntities&) override { _app.isAppInitialized(true); }
};
