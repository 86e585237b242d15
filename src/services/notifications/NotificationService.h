#pragma once

#include "app/core/Singleton.h"
#include "platform/vendors/NotificationClient.h"

#include <functional>

/// The one door to local notifications, which all go to the app's one channel.
class NotificationService final : public Singleton<NotificationService> {
public:
    /// Registers the channel.
    NotificationService();

    NotificationClient& Manager() const { return NotificationClient::Instance(); }
    std::string ChannelId() const;

    /// A record with the app's icons and nothing else.
    LocalNotification CreateNotification() const;
    /// Replaces a scheduled one with the same id.
    void ScheduleNotification(LocalNotification notification) const { Manager().Schedule(std::move(notification)); }

    /// These take back what is still to come.
    void CancelNotification(int id) const { Manager().Cancel(id); }
    void CancelAllNotifications() const { Manager().CancelAll(); }
    /// These take what has been shown out of the tray.
    void DismissNotification(int id) const { Manager().Dismiss(id); }
    void DismissAllNotifications() const { Manager().DismissAll(); }

    /// Whether the player allows notifications.
    bool GetNotificationStatus() const { return Manager().allowed(); }
    /// The same as a callback, which on this platform comes at once.
    void CheckPermission(const std::function<void(bool)>& callback) const { callback(GetNotificationStatus()); }
};
