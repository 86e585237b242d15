/*
 * Keeps the pending notifications in memory and rewrites the whole schedule file when they change.
 * `Schedule` gives each one a delivery time, and `Update` compares those times with the local
 * clock, shows what is due and removes it. Showing always reaches the journal, but reaches the
 * tray only once `UseDesktop` has created one.
 */
#include "platform/vendors/NotificationClient.h"

#include "platform/core/Time.h"
#include "platform/storage/Journal.h"
#include "platform/vendors/JsonFile.h"
#include "platform/vendors/ServiceBehaviour.h"

namespace {

constexpr std::string_view NotificationsService = "notifications";
constexpr std::string_view ScheduleFile = "notifications.json";

DateTime LocalTimeNow() {
    return Time::Instance().utcNow + Time::Instance().utcOffset;
}

// `DeliveryTime` must be set, as it is read without a check; `Schedule` and `ReadScheduleEntry`
// both see to that. The journal gets UTC: with an offset of two hours, 10:00 local time is written
// as the Unix time of 08:00.
Parameters NotificationArgs(const LocalNotification& notification) {
    return {
        {"id", notification.Id ? Parameter::Value(*notification.Id) : Parameter::Value()},
        {"title", notification.Title},
        {"subtitle", notification.Subtitle},
        {"body", notification.Body},
        {"unixTime", notification.DeliveryTime->AddSeconds(-Time::Instance().utcOffset.TotalSeconds()).UnixSeconds()},
        {"smallIcon", notification.SmallIcon},
        {"largeIcon", notification.LargeIcon}};
}

nlohmann::json ScheduleEntry(const LocalNotification& notification) {
    nlohmann::json entry{{"title", notification.Title},         {"subtitle", notification.Subtitle},
                         {"body", notification.Body},           {"localTicks", notification.DeliveryTime->Ticks},
                         {"smallIcon", notification.SmallIcon}, {"largeIcon", notification.LargeIcon}};
    // The member is left out when there is no id, which is how `ReadScheduleEntry` tells the two
    // cases apart.
    if (notification.Id)
        entry["id"] = *notification.Id;
    return entry;
}

// A missing member or one of the wrong type throws a JSON exception, which the constructor
// catches. Ticks that do not parse become the current time instead, so that such an entry is due
// at the next `Update`.
LocalNotification ReadScheduleEntry(const nlohmann::json& entry) {
    return {.Id = entry.contains("id") ? std::optional(entry["id"].get<int32_t>()) : std::nullopt,
            .Title = entry.at("title"),
            .Subtitle = entry.at("subtitle"),
            .Body = entry.at("body"),
            .DeliveryTime = DateTime::ParseTicks(entry.at("localTicks").dump()).value_or(LocalTimeNow()),
            .SmallIcon = entry.at("smallIcon"),
            .LargeIcon = entry.at("largeIcon")};
}

} // namespace

NotificationClient::NotificationClient() {
    nlohmann::json file = ReadJsonObject(ScheduleFile);
    // Without a "scheduled" member the index yields null, and the loop runs zero times.
    for (const nlohmann::json& entry : file["scheduled"]) {
        // The try is inside the loop so that one bad entry does not cost the rest of the schedule.
        try {
            _scheduled.push_back(ReadScheduleEntry(entry));
        } catch (const nlohmann::json::exception&) {
            Console::LogWarning("{}: a damaged entry is ignored.", ScheduleFile);
        }
    }
}

void NotificationClient::RegisterChannel(const NotificationChannel& channel) const {
    Journal::Append(NotificationsService, "registerChannel",
                    {{"id", channel.Id},
                     {"name", channel.Name},
                     {"description", channel.Description},
                     {"badge", channel.ShowsBadge},
                     {"lights", channel.ShowsLights},
                     {"vibration", channel.Vibrates},
                     {"highPriority", channel.HighPriority},
                     {"popUp", channel.PopsUp},
                     {"public", channel.PublicOnLockScreen}});
}

bool NotificationClient::allowed() const {
    // Read afresh on each call, so a changed setting counts from the next due notification.
    return ServiceBehaviour::Instance().notificationsAllowed;
}

void NotificationClient::Schedule(LocalNotification notification) {
    // Must come first: both the journal arguments and the saved entry dereference the time.
    notification.DeliveryTime = notification.DeliveryTime.value_or(LocalTimeNow());
    Journal::Append(NotificationsService, "schedule", NotificationArgs(notification));
    // Two absent ids compare equal, so without the `other.Id` test a notification with no id would
    // push out every other one that has none.
    std::erase_if(_scheduled, [&](const LocalNotification& other) { return other.Id && other.Id == notification.Id; });
    _scheduled.push_back(std::move(notification));
    Save();
}

void NotificationClient::Cancel(int32_t id) {
    Journal::Append(NotificationsService, "cancel", {{"id", id}});
    // The file is written only when something was removed; the journal records the request either
    // way.
    if (std::erase_if(_scheduled, [id](const LocalNotification& other) { return other.Id == id; }))
        Save();
}

void NotificationClient::CancelAll() {
    Journal::Append(NotificationsService, "cancelAll");
    _scheduled.clear();
    Save();
}

// Touches only what the tray has shown; one that is still scheduled stays so and needs `Cancel`.
void NotificationClient::Dismiss(int32_t id) {
    Journal::Append(NotificationsService, "dismiss", {{"id", id}});
    if (_tray)
        _tray->Dismiss(id);
}

void NotificationClient::DismissAll() {
    Journal::Append(NotificationsService, "dismissAll");
    if (_tray)
        _tray->Dismiss(std::nullopt);
}

void NotificationClient::Update() {
    // The time is captured once and serves both passes, so the ones erased are exactly those the
    // loop found due. Where notifications are not allowed they are erased without being shown, and
    // do not turn up later when permission returns.
    const auto due = [now = LocalTimeNow()](const LocalNotification& one) { return one.DeliveryTime <= now; };
    for (const LocalNotification& notification : _scheduled)
        if (due(notification) && allowed())
            Show(notification);
    // Saving only after a removal keeps the usual frame, with nothing due, from writing the file.
    if (std::erase_if(_scheduled, due))
        Save();
}

void NotificationClient::Show(const LocalNotification& notification) {
    Journal::Append(NotificationsService, "show", NotificationArgs(notification));
    if (_tray)
        _tray->Show(notification);
}

void NotificationClient::Save() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const LocalNotification& notification : _scheduled)
        entries.push_back(ScheduleEntry(notification));
    WriteJsonObject(ScheduleFile, {{"scheduled", entries}});
}
