#pragma once

#include "platform/scene/Script.h"
#include "platform/tween/Tween.h"

/// Keeps a burst of light turning behind a reward.
class FlareView final : public Script {
public:
    /// The slower turn, without end, that a view gives a flare of its own.
    static Tween Spin(Transform& flare);

private:
    void OnFrame() override;

    float _rot = 0;
};
