/*
 * Moves a config text through two stages: `Fetch` reads the offered file into `_fetched`, and
 * `Activate` copies that to `_active`, which is what `ActiveText` serves. Callbacks go through
 * `LaterAnswers`, though the state has already changed when these calls return.
 */
#include "platform/vendors/RemoteConfigClient.h"

#include "platform/storage/DataFolder.h"
#include "platform/storage/Journal.h"
#include "platform/vendors/LaterAnswers.h"

namespace {

constexpr std::string_view RemoteConfigService = "remoteConfig";
constexpr std::string_view RemoteKey = "config";
constexpr std::string_view OfferedConfigFile = "remote-config.json";
constexpr std::string_view ActiveConfigFile = "remote-config.active";

} // namespace

RemoteConfigClient::RemoteConfigClient() : _active(DataFolder::Read(ActiveConfigFile)) {}

std::string RemoteConfigClient::ActiveText(const std::string& key) const {
    // Only "config" can have an activated value. Other keys, and "config" before its first
    // activation, fall back to the defaults.
    if (key == RemoteKey && _active)
        return *_active;
    return _defaults.contains(key) ? _defaults.at(key) : "";
}

void RemoteConfigClient::SetDefaults(std::map<std::string, std::string> defaults, Lifetime owner,
                                     std::function<void()> onDone) {
    Journal::Append(RemoteConfigService, "setDefaults");
    _defaults = std::move(defaults);
    LaterAnswers::Add(owner, std::move(onDone));
}

void RemoteConfigClient::Fetch(TimeSpan cacheExpiration, Lifetime owner,
                               std::function<void(std::optional<std::string>)> onDone) {
    Journal::Append(RemoteConfigService, "fetch", {{"cacheExpiration", cacheExpiration.TotalSeconds()}});
    // A missing file also clears an earlier fetch, so an `Activate` after a failed fetch changes
    // nothing.
    _fetched = DataFolder::Read(OfferedConfigFile);
    std::optional<std::string> failure;
    if (!_fetched)
        failure = "the data folder has no " + std::string(OfferedConfigFile);
    LaterAnswers::Add(owner, std::bind_front(std::move(onDone), failure));
}

void RemoteConfigClient::Activate(Lifetime owner, std::function<void(bool)> onDone) {
    Journal::Append(RemoteConfigService, "activate");
    // False when nothing was fetched or the text equals the active one; the kept file is then not
    // rewritten.
    const bool changed = _fetched && _fetched != _active;
    if (changed) {
        _active = _fetched;
        DataFolder::Write(ActiveConfigFile, *_active);
    }
    LaterAnswers::Add(owner, std::bind_front(std::move(onDone), changed));
}
