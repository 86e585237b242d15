#pragma once

#include "platform/scene/Script.h"
#include "platform/tween/TweenSequence.h"

class Contexts;

/// The plate under a finished dish, lying in the xy plane with its face towards -z. Its scale is its diameter. It
/// wobbles like a settling coin: the flatter, the faster. Template "PlateView".
class PlateView final : public Script {
public:
    /// Tilts the plate, from flat, at 0, to its widest wobble, at 1.
    void SetAmplitude(float t);
    /// Sets the tilt going round.
    void StartAnimation() { _isRunning = true; }

    /// The whole ending: the plate tips while it falls by `drop`, rings, and comes to rest.
    Tween Settle(Contexts& contexts, Tween drop);

private:
    void OnCreated() override;
    void OnFrame() override;
    void Tilt();

    float _radius = 1;
    float _amplitude = 0.1f;
    /// In radians.
    float _time = 0;
    /// In degrees.
    float _angle = 0;
    bool _isRunning = false;
};
