#pragma once

#include <vector>

/// A smooth curve through keyframes. It is flat before the first and after the last, and 0 without any.
struct AnimationCurve {
    struct Keyframe {
        float time = 0, value = 0;
        /// The slopes with which the curve arrives and leaves.
        float inTangent = 0, outTangent = 0;
    };

    /// In order of time.
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
};
