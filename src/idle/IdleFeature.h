#pragma once

#include "model/Feature.h"

/// The island game's rules. It needs the coins and the completed levels, so it stands after their features.
class IdleFeature final : public Feature {
public:
    explicit IdleFeature(Contexts& contexts);
};
