#pragma once

#include "model/Feature.h"

/// Applies the configured gravity, under which cut-off blocks fall.
class PhysicsFeature final : public Feature {
public:
    explicit PhysicsFeature(Contexts& contexts);
};
