#include "services/remote/RemoteConfigSystems.h"

#include "app/logging/ValueText.h"
#include "app/startup/StartUpStep.h"
#include "model/config/RemoteRecords.h"
#include "platform/ecs/RecordSlot.h"
#include "platform/resources/TextAsset.h"
#include "platform/vendors/RemoteConfigClient.h"
#include "services/remote/FirebaseRemoteConfigService.h"

void InitializeRemoteConfigServiceSystem::Initialize() {
    FirebaseRemoteConfigService::MakeInstance(_contexts).UpdateRemoteConfig();
}

void InitializeFirebaseRemoteConfigSystem::Initialize() {
    _logger.Info("Initialize Firebase Remote Config");
    BeginPreInitializationStep(_app, this);
    _app.CreateEntity().AddInitializeFirebase(Guarded(this, [this](bool isUp) { OnBackendAnswer(isUp); }));
}

void InitializeFirebaseRemoteConfigSystem::FetchConfigs(TimeSpan cacheExpiration,
                                                        std::function<void(bool)> onComplete) {
    const auto answer = [onComplete = std::move(onComplete)](bool fetched) {
        if (onComplete)
            onComplete(fetched);
    };
    const auto onFetched = [answer](const std::optional<std::string>& failure) {
        if (failure) {
            _logger.Warn("Could not fetch remote config: {}", *failure);
            answer(false);
        } else {
            Activate([answer] { answer(true); });
        }
    };
    RemoteConfigClient::Instance().Fetch(cacheExpiration, FirebaseRemoteConfigService::Instance(), onFetched);
}

void InitializeFirebaseRemoteConfigSystem::Activate(std::function<void()> onActive) {
    // The client says only whether anything changed: an activation cannot fail.
    RemoteConfigClient::Instance().Activate(FirebaseRemoteConfigService::Instance(),
                                            [onActive = std::move(onActive)](bool) {
                                                FirebaseRemoteConfigService::Instance().UpdateRemoteConfig();
                                                _logger.Info("Fetched remote config: True");
                                                onActive();
                                            });
}

void InitializeFirebaseRemoteConfigSystem::OnBackendAnswer(bool isUp) {
    if (!isUp) {
        _logger.Error("Could not initialize Firebase Remote Config due to failed Firebase initialization");
        EndPreInitializationStep(_app, this);
        return;
    }
    if (!_config.app().UseRemoteConfig()) {
        Finish(false);
        return;
    }

    WatchAll(std::type_identity<RemoteRecords>());
    const std::string defaults = Resources::Load<TextAsset>("RemoteConfig")->text;
    RemoteConfigClient::Instance().SetDefaults({{FirebaseRemoteConfigService::ValueKey, defaults}}, this, [this] {
        FetchConfigs(RemoteConfigClient::DefaultCacheExpiration,
                     Guarded(this, [this](bool fetched) { Finish(fetched); }));
    });
}

void InitializeFirebaseRemoteConfigSystem::Finish(bool fetched) {
    _logger.Info("Firebase Remote Config initialized (Fetched: {})", BoolText(fetched));
    EndPreInitializationStep(_app, this);
}

template <class... Records>
void InitializeFirebaseRemoteConfigSystem::WatchAll(std::type_identity<std::tuple<Records...>>) {
    (Watch<Records>(), ...);
}

template <class Record>
void InitializeFirebaseRemoteConfigSystem::Watch() {
    const ecs::RecordSlot<Record> slot(_config);
    const auto onAdded = [this, slot](ConfigEntity entity, const Record& record) {
        Register(entity, slot.slot(), record.value);
    };
    _config.OnComponentAdded<Record>(this, onAdded);
    for (ConfigEntity entity : _config.GetGroup(ecs::ComponentMatcher<ConfigEntity>(slot.slot())))
        onAdded(entity, slot.Get(entity));
}

void InitializeFirebaseRemoteConfigSystem::Register(ConfigEntity entity, int slot,
                                                    const std::shared_ptr<IRemoteConfig>& configuration) {
    if (!configuration)
        return;
    _logger.Info("Found remote config: Entity_{} {}", entity.creationIndex(), _config.componentName(slot));
    entity.ReplaceIRemoteConfig(configuration);
    if (_config.hasRemoteConfig())
        configuration->Update();
}

void UpdateRemoteConfigSystem::Execute(const ConfigEntities&) {
    for (ConfigEntity entity : _config.GetGroup(ConfigMatcher::IRemoteConfig))
        entity.iRemoteConfig().Value->Update();
}
