#include "services/startup/FirebaseFeature.h"

#include "app/logging/Logger.h"
#include "model/config/IAppConfig.h"
#include "platform/vendors/AnalyticsClient.h"
#include "platform/vendors/BackendClient.h"
#include "platform/vendors/CrashReportClient.h"
#include "platform/vendors/DeepLinkClient.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/PushClient.h"
#include "services/consent/Consent.h"
#include "services/remote/RemoteConfigSystems.h"
#include "services/startup/OnMainThread.h"
#include "services/startup/ServiceStartSystem.h"

namespace {

class InitializeFirebaseSystem final : public AppReactiveSystem {
public:
    explicit InitializeFirebaseSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::InitializeFirebase) {}

private:
    static constexpr Logger _logger{"InitializeFirebaseSystem"};

    void Execute(const AppEntities& requests) override {
        if (_initialized) {
            _logger.Info("Firebase already initialized, skipping");
            Complete(requests, true);
            return;
        }
        _logger.Info("Initialize Firebase");
        const auto onChecked = [this, requests](DependencyStatus status) { Complete(requests, BringUp(status)); };
        BackendClient::CheckDependencies(this, OnMainThread(_app, this, onChecked));
    }

    bool BringUp(DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            _logger.Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
            return false;
        }
        _initialized = true;
        _logger.Debug("Firebase initialized");
        BackendClient::CreateDefaultApp();
        return true;
    }

    static void Complete(const AppEntities& requests, bool success) {
        for (const AppEntity& request : requests) {
            if (const auto onComplete = request.initializeFirebase().OnComplete)
                onComplete(success);
            request.Destroy();
        }
    }

    bool _initialized = false;
};

class InitializeFirebaseModulesSystem final : public ServiceStartSystem {
public:
    explicit InitializeFirebaseModulesSystem(Contexts& contexts) : ServiceStartSystem(contexts) {}

private:
    static constexpr Logger _logger{"InitializeFirebaseModulesSystem"};

    void Start() override {
        _logger.Info("Initialize Firebase Modules");
        _app.CreateEntity().AddInitializeFirebase(Guarded(this, [this, consent = Consent::Analytics(_app)](bool isUp) {
            if (isUp)
                StartModules(consent);
            else
                _logger.Error("Could not initialize Firebase Module due to failed Firebase initialization");
            Finish();
        }));
    }

    void StartModules(bool consent) const {
        AnalyticsClient& analytics = AnalyticsClient::Instance();
        analytics.SetCollectionEnabled(consent);
        analytics.SetUserId(Device::Instance().uniqueId());
        analytics.SetUserProperty("device_ram", std::to_string(Device::Instance().memoryMegabytes()));
        if (const std::string& test = _config.app().ABTest(); test != "default" && !test.empty())
            analytics.SetUserProperty(test, _config.app().ABGroup());
        CrashReportClient::Instance().SetCollectionEnabled(consent);
        _logger.Info("Firebase Modules initialized");
    }
};

class SetFirebaseAdIdSystem final : public AppReactiveSystem {
public:
    explicit SetFirebaseAdIdSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AdId) {}

private:
    void Execute(const AppEntities&) override {
        AnalyticsClient::Instance().SetUserProperty("ad_id", _app.adId().Value);
    }
};

class SetFirebaseAdsDisabledSystem final : public AppReactiveSystem {
public:
    explicit SetFirebaseAdsDisabledSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {AppMatcher::AllServicesInitialized, AppMatcher::AdsDisabled.AddedOrRemoved()}) {}

private:
    bool Filter(AppEntity) override { return _app.areAllServicesInitialized(); }

    void Execute(const AppEntities&) override {
        AnalyticsClient::Instance().SetUserProperty("noads", _app.areAdsDisabled() ? "true" : "false");
    }
};

class InitFirebaseDynamicLinksSystem final : public AppReactiveSystem {
public:
    explicit InitFirebaseDynamicLinksSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::GameReady) {}

private:
    void Execute(const AppEntities&) override {
        const auto onLink = [this](const std::string& url) { _app.ReplaceDynamicLink(url); };
        DeepLinkClient::Instance().linkReceived().Add(this, OnMainThread(_app, this, onLink));
    }
};

class InitFirebaseMessagingSystem final : public AppReactiveSystem {
public:
    explicit InitFirebaseMessagingSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::GameReady) {}

private:
    void Execute(const AppEntities&) override {
        const auto onToken = [this](const std::string& token) { _app.ReplaceFirebaseMessagingToken(token); };
        const auto onMessage = [this](const PushMessage& message) {
            _app.ReplaceFirebaseMessagingMessage(std::make_shared<const PushMessage>(message));
        };
        PushClient& client = PushClient::Instance();
        client.tokenReceived().Add(this, OnMainThread(_app, this, onToken));
        client.messageReceived().Add(this, OnMainThread(_app, this, onMessage));
        client.SetTokenRegistrationEnabled(true);
    }
};

} // namespace

FirebaseFeature::FirebaseFeature(Contexts& contexts) {
    // Those that ask for the backend stand before the one that answers them.
    AddAll<InitializeRemoteConfigServiceSystem, InitializeFirebaseRemoteConfigSystem, InitializeFirebaseModulesSystem,
           InitializeFirebaseSystem, UpdateRemoteConfigSystem, SetFirebaseAdIdSystem, SetFirebaseAdsDisabledSystem,
           InitFirebaseDynamicLinksSystem, InitFirebaseMessagingSystem>(contexts);
}
