#pragma once

#include "model/Feature.h"

/// Keeps a bought hint, across restarts too, until the player moves to another level.
class LevelHintFeature final : public Feature {
public:
    explicit LevelHintFeature(Contexts& contexts);
};
