#include "services/startup/AdjustSystems.h"

#include "app/core/Assets.h"
#include "app/hosting/HostedGame.h"
#include "app/locale/LocaleService.h"
#include "model/config/IServiceConfig.h"
#include "platform/vendors/AttributionClient.h"
#include "services/consent/Consent.h"

namespace {

/// Leaves the other services time to add their session parameters before the first package goes out.
constexpr double AttributionDelaySeconds = 10;
constexpr double AdIdPollSeconds = 1;

AttributionSetup AttributionSetupOf(const IServiceConfig& service) {
    return {.appToken = service.AdjustAppToken(),
            .allowSuppressLogLevel = true,
            .delayStartSeconds = AttributionDelaySeconds,
            .logLevel = service.AdjustLogLevel(),
            .log = {},
            .secretId = service.AdjustSecretId(),
            .secretInfo = {service.AdjustSecretInfo1(), service.AdjustSecretInfo2(), service.AdjustSecretInfo3(),
                           service.AdjustSecretInfo4()}};
}

} // namespace

void InitAdjustSystem::Initialize() {
    ServiceStartSystem::Initialize();
    _app.isUserAffectedByLimitedAdjustTracking(
        LocaleService::IsLimitedAdjustTracking(LocaleService::Instance().Region()));
    Assets::Instantiate(false, "Adjust");
}

void InitAdjustSystem::Start() {
    _logger.Info("Initialize Adjust");
    AttributionSetup setup = AttributionSetupOf(_config.service());
    setup.log = [](std::string_view line) { _logger.Debug("{}", line); };
    _logger.Info("AdjustEnvironment: {}", setup.environment);

    AttributionClient& client = AttributionClient::Instance();
    client.SetEnabled(Consent::Analytics(_app));
    if (!Consent::Advertising(_app))
        client.DisablePartnerSharing();
    client.Start(setup);
    Finish();
}

void AddAdjustSessionCallbackParameterSystem::Execute(const AppEntities&) {
    AttributionClient::Instance().SendFirstPackages();
}

void AddAdjustGameSwitchSessionCallbackParameterSystem::Execute(const AppEntities&) {
    constexpr std::string_view Parameter = "game";
    AttributionClient::Instance().RemoveSessionCallbackParameter(Parameter);
    if (const AppEntity active = _app.activeGameEntity(); active && active.hasGame())
        AttributionClient::Instance().AddSessionCallbackParameter(Parameter, HostedGame::Name());
}

Routine GetAdjustAdIdSystem::AwaitId() {
    const AttributionClient& client = AttributionClient::Instance();
    while (client.deviceId().empty())
        co_await WaitForSeconds(AdIdPollSeconds);
    _app.ReplaceAdId(client.deviceId());
}
