#pragma once

#include "model/System.h"

/// Starts the run's first session, once the services can hear of it.
class StartInitialSessionSystem final : public AppReactiveSystem {
public:
    explicit StartInitialSessionSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized) {}

private:
    void Execute(const AppEntities&) override;
};

/// Ends the session on a pause, and starts the next on a resume.
class SessionSystem final : public AppReactiveSystem {
public:
    explicit SessionSystem(Contexts& contexts);

private:
    bool Filter(AppEntity) override { return _app.hasSessionStart() && !_app.isShowingAd(); }
    void Execute(const AppEntities&) override;

    int64_t _initialSessionFrame = -1;
};

/// Counts the sessions.
class TotalSessionsSystem final : public AppReactiveSystem {
public:
    explicit TotalSessionsSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::SessionStart) {}

private:
    void Execute(const AppEntities&) override;
};

/// Sums the time played. It announces the totals, and so has them saved, once a second.
class TotalSessionLengthSystem final : public System {
public:
    using System::System;

    void Initialize() override { _seconds = _app.totalSessionLength().Value; }
    void Execute() override;

private:
    /// After some days of play, a float would be too coarse to take a frame's time.
    double _seconds = 0;
};
