/*
 * Reads the player's consent when the service starts, launches the social client, and applies the
 * choices in the callback, which `OnMainThread` queues to the main thread. The ads get their
 * consent last, once the client has its settings.
 */
#include "services/startup/InitFacebookSystem.h"

#include "app/ads/AdService.h"
#include "platform/vendors/SocialClient.h"
#include "services/consent/Consent.h"
#include "services/privacy/PrivacyService.h"
#include "services/startup/OnMainThread.h"

namespace {

struct SocialConsent {
    bool advertising, analytics, tracking;
};

void HandOver(SocialConsent consent) {
    SocialClient& client = SocialClient::Instance();
    client.SetAdvertiserIdCollectionEnabled(consent.analytics);
    client.SetAutomaticEventLoggingEnabled(consent.analytics);
    client.SetAdvertiserTrackingEnabled(consent.tracking);

    std::vector<std::string> options;
    if (!consent.advertising)
        options.emplace_back("LDU"); // Limited data use.
    // Both calls are made even with an empty list, which is what they get when advertising is
    // allowed.
    client.SetDataProcessingOptions(options);
    client.SetAudienceDataProcessingOptions(options);
}

} // namespace

void InitFacebookSystem::Start() {
    _logger.Info("Initialize Facebook");
    const SocialConsent consent{
        Consent::Advertising(_app), Consent::Analytics(_app),
        !PrivacyService::IsRefusal(PrivacyService::Instance().GetTrackingAuthorizationStatus())};
    // The choices are copied in, since the callback may run after `Start` has returned.
    const auto onInitialized = [this, consent] {
        Finish();
        HandOver(consent);
        AdService::Instance().SetConsent();
    };
    SocialClient::Instance().Initialize(this, OnMainThread(_app, this, onInitialized));
}
