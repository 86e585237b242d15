#pragma once

#include "model/Feature.h"

/// Applies each `LightingConfig` that is published: the ambient colour, the fog, and a new directional light from the
/// template "<game> Directional Light".
class LightingFeature final : public Feature {
public:
    explicit LightingFeature(Contexts& contexts);
};
