#include "platform/tween/Ease.h"

#include "platform/math/Scalar.h"

#include <cmath>

namespace {

/// In the order of `Ease`, which lists each family's In, Out and InOut.
enum class EaseFamily { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class EaseSide { In, Out, InOut };
constexpr int EaseSides = 3;

/// Makes Back swing a tenth beyond its end.
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

/// The height of a ball that is dropped from 1, and comes to rest after three bounces, each half as long as the last.
float BallHeight(float t) {
    constexpr float Falls = 2.75f;
    float apex = 0, halfWidth = 1;
    const float time = t * Falls;
    for (int bounce = 0; bounce < 3 && time > apex + halfWidth; ++bounce) {
        apex += 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (time - apex) * (time - apex);
}

float EaseIn(EaseFamily family, float t) {
    switch (family) {
    case EaseFamily::Sine:
        return 1 - std::cos(t * Pi / 2);
    case EaseFamily::Quad:
        return t * t;
    case EaseFamily::Cubic:
        return t * t * t;
    case EaseFamily::Quart:
        return t * t * t * t;
    case EaseFamily::Quint:
        return t * t * t * t * t;
    case EaseFamily::Expo:
        return std::exp2(10 * (t - 1));
    case EaseFamily::Circ:
        return 1 - std::sqrt(1 - t * t);
    case EaseFamily::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod);
    case EaseFamily::Back:
        return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case EaseFamily::Bounce:
        return BallHeight(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<EaseFamily>(index / EaseSides);
    const auto side = static_cast<EaseSide>(index % EaseSides);
    if (side == EaseSide::In)
        return EaseIn(family, t);
    if (side == EaseSide::Out)
        return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}
