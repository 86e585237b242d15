#pragma once

#include "platform/resources/Fields.h"

#include <functional>

/// The named paces of a motion. In starts slowly, Out ends slowly; Elastic and Back leave 0..1 on the way.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

BINDABLE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce);

/// A pace of one's own: the progress after `time` of `duration` seconds.
using EaseFunction = std::function<float(float time, float duration)>;

/// The progress at the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float t);
