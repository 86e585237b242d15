/*
 * Creates the tracking service, keeps its consent in step with the player's privacy choice, and
 * starts the engine's own analytics. The engine client is held back at construction, and a pending
 * start-up step lasts from Initialize until Execute has applied the consent.
 */
#include "app/tracking/TrackingSystems.h"

#include "app/startup/StartUpStep.h"
#include "platform/vendors/EngineAnalyticsClient.h"

namespace {

// Any status other than OptOut counts as consent.
bool ConsentsToAnalytics(AppContext& app) {
    return app.gdprAnalytics().Value != GdprStatus::OptOut;
}

} // namespace

void InitTrackingSystem::Initialize() {
    TrackingService::MakeInstance(_contexts, _makeTrackers(_contexts));
}

void TrackingConsentSystem::Execute(const AppEntities&) {
    TrackingService::Instance().SetGdprConsent(ConsentsToAnalytics(_app));
}

InitEngineSystem::InitEngineSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::InitializeServices) {
    InitStepOne();
}

void InitEngineSystem::InitStepOne() {
    EngineAnalyticsClient::Instance().SetInitializeOnStartup(false);
}

void InitEngineSystem::Initialize() {
    BeginInitializationStep(_app, this);
}

void InitEngineSystem::Execute(const AppEntities&) {
    _logger.Info("Initialize engine analytics");
    EngineAnalyticsClient& client = EngineAnalyticsClient::Instance();
    const bool consent = ConsentsToAnalytics(_app);
    // Automatic start was switched off in InitStepOne, so without consent the client is never
    // resumed here.
    if (consent)
        client.ResumeInitialization();
    client.SetEnabled(consent);
    client.SetDeviceStatisticsEnabled(consent);
    client.SetLimitUserTracking(!consent);
    client.SetPerformanceReportingEnabled(consent);
    // Ends the step with or without consent, or the services gate would stay shut.
    EndInitializationStep(_app, this);
}
