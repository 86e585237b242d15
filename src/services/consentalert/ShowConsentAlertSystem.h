#pragma once

#include "model/System.h"

/// Serves each `ShowConsentAlert`: asks the system's tracking question, after a popup of our own when that is
/// configured.
class ShowConsentAlertSystem final : public AppReactiveSystem {
public:
    explicit ShowConsentAlertSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::ShowConsentAlert) {}

private:
    void Execute(const AppEntities& entities) override;
    void ShowPrePopup(const ShowConsentAlertComponent& request);
    void AskSystem(const ShowConsentAlertComponent& request);
    void OnAnswer(const ShowConsentAlertComponent& request, TrackingAuthorizationStatus status);
};
