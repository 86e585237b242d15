#pragma once

#include "model/Feature.h"

/// Keeps the two sets of HUD blockers, and hides the HUD while a screen or popup covers the game.
class GameUiFeature final : public Feature {
public:
    explicit GameUiFeature(Contexts& contexts);
};
