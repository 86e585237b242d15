#pragma once

#include "platform/audio/SoundRecipe.h"

#include <cstdint>

/// Samples a second, of every sound.
inline constexpr int SoundSampleRate = 44100;

/// Renders a recipe as mono samples. It touches no shared state, and one recipe always gives one result.
std::vector<int16_t> Synthesize(const SoundRecipe& recipe);
