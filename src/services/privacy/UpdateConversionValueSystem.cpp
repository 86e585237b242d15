#include "services/privacy/UpdateConversionValueSystem.h"

#include "app/locale/LocaleService.h"
#include "app/time/TimeService.h"
#include "app/tracking/TrackingService.h"
#include "model/config/IAppConfig.h"
#include "services/privacy/LtvPrediction.h"
#include "services/privacy/LtvPredictionAnswer.h"
#include "services/privacy/PrivacyService.h"

namespace {

int ConversionValueOfDay(DateTime install) {
    constexpr double SecondsPerDay = 86400;
    constexpr int DaysPerCycle = 4;
    const int day = FloorToInt(static_cast<double>(install.UnixSeconds()) / SecondsPerDay);
    return (day % DaysPerCycle + DaysPerCycle) % DaysPerCycle;
}

} // namespace

void UpdateConversionValueSystem::Initialize() {
    if (!_app.isFirstSession())
        return;
    LtvPredictionResponse fromInstallDay;
    fromInstallDay.conversionValue = ConversionValueOfDay(_app.appInstall().Value);
    Apply(fromInstallDay);
}

void UpdateConversionValueSystem::Execute(const AppEntities&) {
    // The request reports the player's progress, which is gone while no game is active.
    if (_app.isActiveGame() && _app.totalInterstitials().Value % 2 != 0)
        PrivacyService::Instance().SendLtvPredictionRequest(
            Guarded(this, [this](const WebResponse& response) { OnResponse(response); }));
}

void UpdateConversionValueSystem::OnResponse(const WebResponse& response) {
    if (!response.Success)
        return;
    if (const auto prediction = ParseLtvPredictionResponse(response.Response))
        Apply(*prediction);
    else
        _logger.Warn("The prediction is not a JSON object, so it is ignored.");
}

void UpdateConversionValueSystem::Apply(const LtvPredictionResponse& prediction) {
    const IAppConfig& config = _config.app();
    const TimeSpan sinceInstall = TimeService::Instance().UtcNow() - _app.appInstall().Value;
    const bool inWindow = sinceInstall.TotalHours() < config.ConversionValueTimeWindow();
    if (inWindow)
        PrivacyService::Instance().UpdateConversionValue(prediction.conversionValue);
    TrackingService::Instance().TrackConversionValue(prediction, inWindow, TruncateToInt(sinceInstall.TotalSeconds()),
                                                     LocaleService::Instance().Region(),
                                                     config.LtvPredictionApiVersion());
}
