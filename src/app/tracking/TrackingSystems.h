// The systems that put analytics into service, and tie it to the player's choice as it stands at start-up.
#pragma once

#include "app/tracking/TrackingService.h"
#include "model/System.h"

/// Makes `TrackingService`, without consent as yet.
class InitTrackingSystem final : public System {
public:
    using TrackersFactory = std::function<TrackingService::Trackers(Contexts&)>;

    InitTrackingSystem(Contexts& contexts, TrackersFactory makeTrackers)
        : System(contexts), _makeTrackers(std::move(makeTrackers)) {}

    void Initialize() override;

private:
    TrackersFactory _makeTrackers;
};

/// Gives `TrackingService` the analytics choice once all services are initialized.
class TrackingConsentSystem final : public AppReactiveSystem {
public:
    explicit TrackingConsentSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized) {}

private:
    void Execute(const AppEntities&) override;
};

/// A start-up step: switches the engine's own analytics and performance reporting by the analytics choice.
class InitEngineSystem final : public AppReactiveSystem {
public:
    explicit InitEngineSystem(Contexts& contexts);

    /// Keeps the service from starting by itself, before the choice is known.
    static void InitStepOne();

    void Initialize() override;

private:
    void Execute(const AppEntities&) override;

    static constexpr Logger _logger{"InitEngineSystem"};
};
