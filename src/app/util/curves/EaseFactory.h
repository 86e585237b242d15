#pragma once

#include "platform/tween/Ease.h"

namespace EaseFactory {

/// Speeds up over the first share of the time, runs evenly, and slows down over the last. Together the two shares are
/// at most 1.
EaseFunction EaseAttackDecay(float attackRatio, float decayRatio);

} // namespace EaseFactory
