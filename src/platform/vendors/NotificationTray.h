#pragma once

#include "platform/vendors/LocalNotification.h"

#include <vector>

/// The desktop's notification area, through libnotify. Private to `NotificationClient`.
class NotificationTray {
public:
    NotificationTray() = default;
    NotificationTray(const NotificationTray&) = delete;
    NotificationTray& operator=(const NotificationTray&) = delete;
    ~NotificationTray();

    /// A desktop with no notification service gets a warning instead.
    void Show(const LocalNotification& notification);

    /// Removes those shown with that id, or all of them.
    void Dismiss(std::optional<int32_t> id);

private:
    struct Shown {
        std::optional<int32_t> id;
        void* bubble;
    };

    std::vector<Shown> _shown;
};
