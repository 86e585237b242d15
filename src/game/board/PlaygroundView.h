#pragma once

#include "app/views/EngineView.h"

#include <vector>

/// The table under one level. When the dish is finished, it swings the camera down to eye level.
class PlaygroundView final : public EngineView, public IAnyPlyfoldCompleteListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyPlyfoldComplete(GameEntity entity) override;

private:
    void KeepCornersOnScreen(float aspect);

    /// Where the props at the table's corners were laid, across.
    std::vector<float> _cornerXs;
};
