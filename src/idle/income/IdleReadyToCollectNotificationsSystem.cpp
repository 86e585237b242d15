/*
 * Keeps the reminder to collect in step with the areas' waits. Each run drops the scheduled
 * notification, looks for the shortest wait still running and schedules a new one from it.
 */
#include "idle/income/IdleReadyToCollectNotificationsSystem.h"

#include "app/time/TimeService.h"
#include "services/notifications/NotificationService.h"
#include "ui/text/Localization.h"

void IdleReadyToCollectNotificationsSystem::Execute(const GameEntities&) {
    constexpr int32_t NotificationId = 150;
    NotificationService& notifications = NotificationService::Instance();
    // Comes before the early return, so that no outdated reminder stays behind when nothing new is
    // scheduled.
    notifications.CancelNotification(NotificationId);

    const std::optional<TimeSpan> wait = ShortestWait();
    if (!wait || wait->TotalMinutes() < 1)
        return;
    const Localization& texts = *_app.localization().value;
    LocalNotification notification = notifications.CreateNotification();
    notification.Id = NotificationId;
    notification.Title = texts.IdleNotificationTitle();
    notification.Body = texts.IdleNotificationDescription();
    // The wait is measured against UTC, but delivery is counted from `Now`, so only the length
    // passes from one clock to the other.
    notification.DeliveryTime = TimeService::Instance().Now() + *wait;
    notifications.ScheduleNotification(notification);
}

std::optional<TimeSpan> IdleReadyToCollectNotificationsSystem::ShortestWait() const {
    const DateTime now = TimeService::Instance().UtcNow();
    std::optional<TimeSpan> shortest;
    for (GameEntity area : _game.GetGroup(GameMatcher::IdleCollectTime)) {
        const TimeSpan wait = area.idleCollectTime().Value - now;
        // Waits that are over come out as zero or negative and would otherwise win as the
        // shortest. Of -20, 90 and 300 seconds, 90 is chosen.
        if (wait > TimeSpan() && (!shortest || wait < *shortest))
            shortest = wait;
    }
    return shortest;
}
