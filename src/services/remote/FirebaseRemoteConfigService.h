#pragma once

#include "app/core/Singleton.h"
#include "app/logging/Logger.h"
#include "model/System.h"

/// Brings the remote values from their client into the Config context.
class FirebaseRemoteConfigService final : public Singleton<FirebaseRemoteConfigService>, public Tracked, ContextsUser {
public:
    /// The one remote value: a JSON object of all the keys. It can hold credentials, so never log it.
    static constexpr char ValueKey[] = "config";

    explicit FirebaseRemoteConfigService(Contexts& contexts) : ContextsUser(contexts) {}

    /// Replaces `RemoteConfig` with the active value, unless that is empty or no JSON object.
    void UpdateRemoteConfig();

private:
    static constexpr Logger _logger{"FirebaseRemoteConfigService"};
};
