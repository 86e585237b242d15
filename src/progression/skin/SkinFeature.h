#pragma once

#include "model/Feature.h"

/// The skin catalogue: an entity for each skin, their saved state, and the rules that unlock and price them.
class SkinFeature final : public Feature {
public:
    explicit SkinFeature(Contexts& contexts);
};
