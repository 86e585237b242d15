#pragma once

#include "model/Feature.h"

/// The level flow: saved progress, starts, ends and counters, for whichever game provides the levels.
class LevelFeature final : public Feature {
public:
    explicit LevelFeature(Contexts& contexts);
};
