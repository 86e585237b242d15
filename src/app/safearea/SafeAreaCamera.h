#pragma once

#include "app/safearea/AbstractSafeArea.h"

class Camera;

/// Zooms and moves the orthographic camera beside it, so that its authored picture fits into the safe area.
class SafeAreaCamera final : public AbstractSafeArea {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void OnAnySafeArea(AppEntity entity, int top, int bottom, int left, int right) override;

    /// Width over height of the authored picture.
    float _targetAspectRatio = 9.0f / 16;
    Handle<Camera> _camera;
    float _orthoSize = 0;
    Vector3 _position;
};
