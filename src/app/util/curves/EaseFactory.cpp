#include "app/util/curves/EaseFactory.h"

#include "app/util/curves/Bezier.h"
#include "platform/core/Error.h"

EaseFunction EaseFactory::EaseAttackDecay(float attackRatio, float decayRatio) {
    Require(attackRatio + decayRatio <= 1, "Sum of attack and decay ratio must not be bigger than 1.");
    // A cubic ramp covers a third of what the full speed would; the even part makes up for the rest.
    constexpr float LostShare = 0.6666667f;
    const float speed = 1 / (1 - attackRatio * LostShare - decayRatio * LostShare);
    const auto ramp = [speed](float ratio, float t) {
        return Bezier::GetPoint(0.0f, 0.0f, 0.0f, ratio * speed / 3, t);
    };
    return [=](float time, float duration) {
        const float attack = attackRatio * duration, decay = decayRatio * duration;
        // A ramp of no length is over before it begins.
        if (time <= attack)
            return attack == 0 ? 0 : ramp(attackRatio, time / attack);
        if (duration - decay <= time) {
            if (decay == 0)
                return 1.0f;
            const float intoDecay = (time - attack - (duration - attack - decay)) / decay;
            return 1 - ramp(decayRatio, 1 - intoDecay);
        }
        return attackRatio * (speed / 3) + (time - attack) * speed / duration;
    };
}
