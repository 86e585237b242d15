#pragma once

#include "platform/core/DateTime.h"

/// A notification that the game schedules for itself.
struct LocalNotification {
    /// Needed to cancel, replace or dismiss it.
    std::optional<int32_t> Id;
    std::string Title, Subtitle, Body;
    /// In local time; at once when absent.
    std::optional<DateTime> DeliveryTime;
    std::string SmallIcon, LargeIcon;
};

/// How the system presents the game's notifications.
struct NotificationChannel {
    std::string Id, Name, Description;
    bool ShowsBadge = true;
    bool ShowsLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    bool PopsUp = true;
    bool PublicOnLockScreen = true;
};
