/*
 * Makes the notification service, keeps the last known permission as user data, and compares it
 * with the present one whenever a session starts. The kept value is what lets a change be noticed
 * that the player made between two sessions.
 */
#include "services/notifications/NotificationFeature.h"

#include "app/tracking/TrackingService.h"
#include "app/userdata/UserDataSystem.h"
#include "services/notifications/NotificationService.h"

namespace {

class InitializeNotificationServiceSystem final : public System {
public:
    using System::System;
    void Initialize() override { NotificationService::MakeInstance(); }
};

struct NotificationPermissionUserDataSystem final : UserDataSystem<AppEntity, NotificationPermissionComponent> {
    // Optional and without a default, so that "not known yet" stays distinct from "refused".
    explicit NotificationPermissionUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Tessaro.Notification.Permission", .Optional = true}) {}
};

class CheckNotificationPermissionSystem final : public AppReactiveSystem {
public:
    explicit CheckNotificationPermissionSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::SessionStart) {}

private:
    void Execute(const AppEntities&) override {
        NotificationService::Instance().CheckPermission(Guarded(this, [this](bool allowed) {
            // Kept true and now true does nothing; kept true and now false is stored and tracked.
            // With nothing kept, the first answer counts as a change, even when it is false.
            if (_app.hasNotificationPermission() && _app.notificationPermission().Value == allowed)
                return;
            _app.ReplaceNotificationPermission(allowed);
            TrackingService::Instance().TrackNotificationPermission(allowed);
        }));
    }
};

} // namespace

NotificationFeature::NotificationFeature(Contexts& contexts) {
    // The service comes first, because the check reaches for its instance.
    AddAll<InitializeNotificationServiceSystem, NotificationPermissionUserDataSystem,
           CheckNotificationPermissionSystem>(contexts);
}
