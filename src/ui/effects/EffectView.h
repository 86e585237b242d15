#pragma once

#include "app/views/EngineView.h"

/// A one-shot effect, made by `CreateEffect`. It takes the placement that its entity asks for, and closes itself after
/// the template's `duration` seconds of game time.
class EffectView : public EngineView {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void Bind(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    float _duration = 1;
    Vector3 _initialPosition;
    Quaternion _initialRotation;
    Vector3 _initialScale;
};
