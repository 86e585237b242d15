#include "services/reachability/ReachabilityFeature.h"

#include "app/tracking/TrackingService.h"
#include "model/config/IAppConfig.h"
#include "platform/vendors/Device.h"
#include "services/reachability/ReachabilityService.h"

namespace {

class ReachabilitySystem final : public AppReactiveSystem {
public:
    explicit ReachabilitySystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized) {}
    void Initialize() override { ReachabilityService::MakeInstance(_contexts); }

private:
    void Execute(const AppEntities&) override {
        if (_config.app().UseReachability())
            ReachabilityService::Instance().StartCheckingReachability();
    }
};

class NetworkStatusSystem final : public System {
public:
    using System::System;

    void Execute() override {
        const NetworkClass present = Device::Instance().networkClass();
        if (!_app.hasNetworkStatus() || _app.networkStatus().Value != present)
            _app.ReplaceNetworkStatus(present);
    }
};

class TrackNetworkStatusSystem final : public AppReactiveSystem {
public:
    explicit TrackNetworkStatusSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {AppMatcher::AllServicesInitialized, AppMatcher::NetworkStatus}) {}

private:
    bool Filter(AppEntity) override { return _app.areAllServicesInitialized() && _app.hasNetworkStatus(); }
    void Execute(const AppEntities&) override {
        TrackingService::Instance().TrackNetworkStatus(_app.networkStatus().Value);
    }
};

} // namespace

ReachabilityFeature::ReachabilityFeature(Contexts& contexts) {
    AddAll<ReachabilitySystem, NetworkStatusSystem, TrackNetworkStatusSystem>(contexts);
}
