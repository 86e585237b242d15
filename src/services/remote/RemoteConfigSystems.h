#pragma once

#include "app/logging/Logger.h"
#include "model/System.h"
#include "platform/core/DateTime.h"

#include <functional>

/// Makes the `FirebaseRemoteConfigService`, and publishes the values that an earlier run activated.
class InitializeRemoteConfigServiceSystem final : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Finds the configurations that read remote values, now and later, and holds the first gate of start-up until fresh
/// values have been fetched or could not be.
class InitializeFirebaseRemoteConfigSystem final : public System {
public:
    using System::System;
    void Initialize() override;

    /// Fetches, activates and publishes the remote values. `onComplete` may be empty, and is told whether they came.
    static void FetchConfigs(TimeSpan cacheExpiration, std::function<void(bool)> onComplete);

private:
    static constexpr Logger _logger{"InitializeFirebaseRemoteConfigSystem"};

    static void Activate(std::function<void()> onActive);

    void OnBackendAnswer(bool isUp);
    void Finish(bool fetched);
    template <class... Records>
    void WatchAll(std::type_identity<std::tuple<Records...>>);
    template <class Record>
    void Watch();
    void Register(ConfigEntity entity, int slot, const std::shared_ptr<IRemoteConfig>& configuration);
};

/// Lets each of those configurations read the remote values whenever they change.
class UpdateRemoteConfigSystem final : public ConfigReactiveSystem {
public:
    explicit UpdateRemoteConfigSystem(Contexts& contexts) : ReactiveSystem(contexts, ConfigMatcher::RemoteConfig) {}

private:
    void Execute(const ConfigEntities&) override;
};
