/*
 * Shows notifications through libnotify and holds a reference to each bubble, so that `Dismiss`
 * can close it later.
 */
#include "platform/vendors/NotificationTray.h"

#include "platform/core/Console.h"

#include <libnotify/notify.h>

#include <cerrno>

// Releases the references without asking the desktop to close the bubbles.
NotificationTray::~NotificationTray() {
    for (const Shown& shown : _shown)
        g_object_unref(shown.bubble);
}

void NotificationTray::Show(const LocalNotification& notification) {
    // The library is initialised by the first notification, so a tray that shows none never starts
    // it.
    if (!notify_is_initted())
        notify_init(program_invocation_short_name);
    const std::string text = (notification.Subtitle.empty() ? "" : notification.Subtitle + "\n") + notification.Body;
    // The body is read as markup.
    char* body = g_markup_escape_text(text.c_str(), -1);
    NotifyNotification* bubble =
        notify_notification_new(notification.Title.c_str(), body, program_invocation_short_name);
    g_free(body);
    // Recorded before the attempt to show, so that a bubble which fails is still released by
    // `Dismiss` or the destructor.
    _shown.push_back({notification.Id, bubble});

    if (GError* error = nullptr; !notify_notification_show(bubble, &error)) {
        Console::LogWarning("Cannot show a notification: {}", error ? error->message : "no reason given");
        g_clear_error(&error);
    }
}

void NotificationTray::Dismiss(std::optional<int32_t> id) {
    std::erase_if(_shown, [id](const Shown& shown) {
        // A bubble shown without an id matches no given id, and goes only when all are dismissed.
        if (id && shown.id != id)
            return false;
        notify_notification_close(static_cast<NotifyNotification*>(shown.bubble), nullptr);
        g_object_unref(shown.bubble);
        return true;
    });
}
