#pragma once

#include "model/Feature.h"

/// Watches the network: whether our own server answers, and what kind of connection the device says it has.
class ReachabilityFeature final : public Feature {
public:
    explicit ReachabilityFeature(Contexts& contexts);
};
