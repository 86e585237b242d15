/*
 * Opens the second gate of start-up as soon as the first has opened, without asking the player
 * anything on the way. The tracking question is served separately by `ShowConsentAlertSystem`,
 * whenever a request for it appears.
 */
#include "services/consentalert/ConsentAlertFeature.h"

#include "app/logging/Logger.h"
#include "services/consentalert/ShowConsentAlertSystem.h"

namespace {

class ShowConsentAlertOnAppStartSystem final : public AppReactiveSystem {
public:
    explicit ShowConsentAlertOnAppStartSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AllPreServicesInitialized) {}

private:
    static constexpr Logger _logger{"ShowConsentAlertOnAppStartSystem"};

    void Execute(const AppEntities&) override {
        _logger.Debug("Skip Consent Alert");
        _app.doInitializeServices(true);
    }
};

} // namespace

ConsentAlertFeature::ConsentAlertFeature(Contexts& contexts) {
    AddAll<ShowConsentAlertOnAppStartSystem, ShowConsentAlertSystem>(contexts);
}
