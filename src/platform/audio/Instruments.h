#pragma once

#include "platform/audio/SoundRecipe.h"

#include <cstdint>
#include <span>

/// Adds one note of `layer` to `out`, which is as long as the note. `seed` chooses its noise.
void AddNote(const SoundLayer& layer, float hertz, float gain, uint32_t seed, std::span<float> out);
