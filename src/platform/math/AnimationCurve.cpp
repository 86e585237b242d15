/*
 * Evaluates a keyframed curve by finding the two keys around a time and blending their values and
 * slopes.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key later than `time`, so `span` below is above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // The cubic Hermite segment between the two keys.
    const Keyframe &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}
