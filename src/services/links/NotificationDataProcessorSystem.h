#pragma once

#include "model/System.h"
#include "services/links/AbstractNotificationDataProcessor.h"

/// Offers each push message to a new `T`. A game adds it to the App context's `NotificationSystems`.
template <std::derived_from<AbstractNotificationDataProcessor> T>
class NotificationDataProcessorSystem final : public AppReactiveSystem {
public:
    explicit NotificationDataProcessorSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::FirebaseMessagingMessage) {}

private:
    void Execute(const AppEntities&) override { T().Process(_contexts); }
};
