#pragma once

#include "model/System.h"

/// Reads the screen's safe area at start, and keeps `SafeAreaFactor` in line with it.
class SafeAreaSystem final : public AppReactiveSystem {
public:
    explicit SafeAreaSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::SafeArea) {}

    void Initialize() override;

private:
    void Execute(const AppEntities&) override { UpdateFactor(); }
    void UpdateFactor();
};
