#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Global.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <map>

/// Values set from afar. Locally there is one, "config": the whole text of `remote-config.json` in the data folder.
/// Values may hold credentials, and are never journalled.
class RemoteConfigClient {
public:
    static constexpr TimeSpan DefaultCacheExpiration{12 * 3600 * TimeSpan::TicksPerSecond};

    /// Starts with what an earlier run activated.
    RemoteConfigClient();
    static RemoteConfigClient& Instance() { return Global<RemoteConfigClient>(); }

    /// The activated value of `key`, else its default, else the empty text.
    std::string ActiveText(const std::string& key) const;

    void SetDefaults(std::map<std::string, std::string> defaults, Lifetime owner, std::function<void()> onDone);

    /// Answers with why it failed, or with nothing. A local fetch costs nothing, so it is never served from a cache.
    void Fetch(TimeSpan cacheExpiration, Lifetime owner, std::function<void(std::optional<std::string>)> onDone);

    /// Puts what was fetched to use and keeps it for the next start. Answers whether that changed anything.
    void Activate(Lifetime owner, std::function<void(bool changed)> onDone);

private:
    std::map<std::string, std::string> _defaults;
    std::optional<std::string> _fetched;
    std::optional<std::string> _active;
};
