#include "app/util/curves/EaseFactory.h"

#include "app/util/curves/Bezier.h"
#include "platform/core/Error.h"

EaseFunction EaseFactory::EaseAttackDecay(float attackRatio, float decayRatio) {
    Require(attackRatio + decayRatio <= 1, "Sum of attack and decay ratio must not be bigger than 1.");
    // A cubic ramp covers a third of what the full speed would; the even part makes up for the rest.
    constexpr float LostShare = 2.0f / 3;
    const float speed = 1 / (1 - attackRatio * LostShare - decayRatio * LostShare);
    const auto ramp = [speed](float ratio, float t) {
        return ratio == 0 ? 0 : Bezier::GetPoint(0.0f, 0.0f, 0.0f, ratio * speed / 3, t / ratio);
    };
    return [=](float time, float duration) {
        const float t = time / duration;
        if (t <= attackRatio)
            return ramp(attackRatio, t);
        if (t >= 1 - decayRatio)
            return 1 - ramp(decayRatio, 1 - t);
        return ramp(attackRatio, attackRatio) + (t - attackRatio) * speed;
    };
}
