#pragma once

#include "app/views/EngineView.h"

/// The table under one level. When the dish is finished, it swings the camera down to eye level.
class PlaygroundView final : public EngineView, public IAnyPlyfoldCompleteListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyPlyfoldComplete(GameEntity entity) override;
};
