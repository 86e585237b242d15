#pragma once

#include "platform/core/Global.h"
#include "platform/vendors/NotificationTray.h"

/// Local notifications; "notifications" in the journal. The schedule is kept in the data folder's
/// `notifications.json`. One that is due while the game runs, or when it next starts, is journalled as "show".
class NotificationClient {
public:
    /// Starts with the schedule that an earlier run left.
    NotificationClient();
    static NotificationClient& Instance() { return Global<NotificationClient>(); }

    void RegisterChannel(const NotificationChannel& channel) const;

    /// Whether the player allows notifications. Those that fall due without that are dropped.
    bool allowed() const;

    /// Replaces a scheduled one with the same id.
    void Schedule(LocalNotification notification);
    void Cancel(int32_t id);
    void CancelAll();

    /// Takes shown ones out of the tray.
    void Dismiss(int32_t id);
    void DismissAll();

    /// Those still to come, each with its delivery time.
    const std::vector<LocalNotification>& scheduled() const { return _scheduled; }

    /// For the host.
    void UseDesktop() { _tray.emplace(); }
    void Update();

private:
    void Show(const LocalNotification& notification);
    void Save() const;

    std::vector<LocalNotification> _scheduled;
    std::optional<NotificationTray> _tray;
};
