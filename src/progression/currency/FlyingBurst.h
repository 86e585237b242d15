#pragma once

#include "model/Contexts.h"

/// Asks for pictures to fly from the `CurrencySourceScreen` or `CurrencySourceWorld` of `gain` to their counter: one
/// for each of `amount`, up to the configured most. A gain without a source has no burst.
void StartFlyingBurst(Contexts& contexts, GameEntity gain, FlyingParticleType type, int32_t amount);
