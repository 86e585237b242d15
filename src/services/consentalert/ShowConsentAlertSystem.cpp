/*
 * Takes request entities off the context and puts the tracking question to the system, directly or
 * once the player has allowed it in our own popup. Every request travels on as a copy inside the
 * callbacks, because its entity is gone before an answer comes. Both ways end in the request's
 * `OnComplete`, if it has one, with a status.
 */
#include "services/consentalert/ShowConsentAlertSystem.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "model/config/IAppConfig.h"
#include "platform/scene/Template.h"
#include "services/consentalert/DeferredReport.h"
#include "services/privacy/PrivacyService.h"

namespace {

/// The type is a remote value, so one that we have no popup for gets the first.
std::string PrePopupName(int type) {
    // Type 1 gives "ConsentAlertPrePopup1"; type 7 gives "ConsentAlertPrePopup7" and, if no such
    // template loads, falls back to "ConsentAlertPrePopup0".
    const std::string name = fmt::format("ConsentAlertPrePopup{}", type);
    return Resources::Load<Template>(name) ? name : "ConsentAlertPrePopup0";
}

} // namespace

void ShowConsentAlertSystem::Execute(const AppEntities& entities) {
    for (const AppEntity& entity : entities) {
        // Copied first, since destroying the entity takes the component with it.
        const ShowConsentAlertComponent request = entity.showConsentAlert();
        entity.Destroy();
        if (_config.app().ConsentAlertShowPreConsent())
            ShowPrePopup(request);
        else
            AskSystem(request);
    }
}

void ShowConsentAlertSystem::ShowPrePopup(const ShowConsentAlertComponent& request) {
    TrackingService::Instance().TrackPreConsentAlertShow(request.Trigger);
    // Deny and Later are treated alike: the system is not asked, and the requester gets the status
    // as it stands.
    const auto onResult = [this, request](ConsentAlertPrePopupResult result) {
        if (result == ConsentAlertPrePopupResult::Allow)
            AskSystem(request);
        else if (request.OnComplete)
            request.OnComplete(PrivacyService::Instance().GetTrackingAuthorizationStatus());
    };
    ViewGameContextExtension::CreateAppPopup(_game, PrePopupName(_config.app().ConsentAlertPopupType()))
        .AddConsentAlertPrePopup(request.Trigger, Guarded(this, onResult));
}

void ShowConsentAlertSystem::AskSystem(const ShowConsentAlertComponent& request) {
    // Queued before the system is asked, so it stands ahead of the event for the answer.
    ReportOnceServicesAreUp(_app, &TrackingService::TrackConsentAlertShow, request.Trigger);
    PrivacyService::Instance().RequestTrackingAuthorization(
        Guarded(this, [this, request](TrackingAuthorizationStatus status) { OnAnswer(request, status); }));
}

void ShowConsentAlertSystem::OnAnswer(const ShowConsentAlertComponent& request, TrackingAuthorizationStatus status) {
    // A status that is neither a refusal nor `Authorized` makes no event, but is still stored and
    // passed on.
    if (PrivacyService::IsRefusal(status))
        ReportOnceServicesAreUp(_app, &TrackingService::TrackConsentAlertCancel, request.Trigger);
    else if (status == TrackingAuthorizationStatus::Authorized)
        ReportOnceServicesAreUp(_app, &TrackingService::TrackConsentAlertOk, request.Trigger);

    // Stored before the callback runs, so a requester that looks at the context finds the new
    // status there.
    _app.ReplaceTrackingAuthorizationStatus(status);
    if (request.OnComplete)
        request.OnComplete(status);
}
