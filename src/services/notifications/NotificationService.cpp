/*
 * Registers the channel as soon as the service is made, ahead of any notification scheduled
 * through it, and hands out notifications with the icons filled in.
 */
#include "services/notifications/NotificationService.h"

#include "platform/host/Application.h"

NotificationService::NotificationService() {
    Manager().RegisterChannel({.Id = ChannelId(), .Name = "Game Channel", .Description = "Game Notifications"});
}

// An identifier "com.example.game" gives "com.example.game.channel".
std::string NotificationService::ChannelId() const {
    return fmt::format("{}.channel", Application::Identifier);
}

LocalNotification NotificationService::CreateNotification() const {
    LocalNotification notification;
    notification.SmallIcon = "small";
    notification.LargeIcon = "large";
    return notification;
}
