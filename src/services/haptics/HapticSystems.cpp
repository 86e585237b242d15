/*
 * Makes the haptics service at the start and boils all requests of one run down to a single call
 * to it. While vibration is switched off, it makes no call at all.
 */
#include "services/haptics/HapticSystems.h"

#include "services/haptics/TapticFeedbackService.h"

#include <algorithm>

void TapticFeedbackSystem::Initialize() {
    TapticFeedbackService::MakeInstance();
}

void TapticFeedbackSystem::Execute(const AppEntities& requests) {
    if (!_app.isVibrationEnabled())
        return;

    NotificationFeedback notification = NotificationFeedback::None;
    ImpactFeedback impact = ImpactFeedback::None;
    // The maximum relies on the enumerators rising in strength from `None`: a Light and a Heavy
    // impact together give one Heavy pulse.
    for (const AppEntity& request : requests) {
        if (request.hasTapticNotificationFeedback())
            notification = std::max(notification, request.tapticNotificationFeedback().Value);
        if (request.hasTapticImpactFeedback())
            impact = std::max(impact, request.tapticImpactFeedback().Value);
    }

    const TapticFeedbackService& service = TapticFeedbackService::Instance();
    // A notification wins even over a Heavy impact; with neither, the requests count as a
    // selection.
    if (notification != NotificationFeedback::None)
        service.Notification(notification);
    else if (impact != ImpactFeedback::None)
        service.Impact(impact);
    else
        service.Selection();
}
