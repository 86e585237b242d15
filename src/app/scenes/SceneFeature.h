#pragma once

#include "model/Feature.h"

/// Preloads the scenes of "Scene Config" while the services start, and then sets `AllScenesPreloaded`. It is for a
/// root list that has scenes to preload; ours has none, and sets the flag itself.
class SceneFeature final : public Feature {
public:
    explicit SceneFeature(Contexts& contexts);
};
