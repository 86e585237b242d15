#pragma once

#include "model/System.h"
#include "services/links/AbstractDynamicLinkProcessor.h"

/// Offers each link to a new `T`. A game adds it to the App context's `DynamicLinkSystems`.
template <std::derived_from<AbstractDynamicLinkProcessor> T>
class DynamicLinkProcessorSystem final : public AppReactiveSystem {
public:
    explicit DynamicLinkProcessorSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::DynamicLink) {}

private:
    void Execute(const AppEntities&) override { T().Process(_contexts); }
};
