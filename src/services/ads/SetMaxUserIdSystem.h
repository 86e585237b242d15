#pragma once

#include "model/System.h"
#include "platform/vendors/AdMediationClient.h"

/// Gives the mediation service the attribution service's device id as its user id.
class SetMaxUserIdSystem final : public AppReactiveSystem {
public:
    explicit SetMaxUserIdSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AdId) {}

private:
    void Execute(const AppEntities&) override { AdMediationClient::Instance().SetUserId(_app.adId().Value); }
};
