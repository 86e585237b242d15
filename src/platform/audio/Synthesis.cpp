/*
 * Renders a recipe in a fixed order: dry notes, reverberation, loop, then loudness. The buffer
 * first spans the whole sound with its tail, because the loop folds whatever lies past its end
 * back onto the start. Loudness is measured last, on what will really be heard, and the result is
 * rounded to 16 bits.
 */
#include "platform/audio/Synthesis.h"

#include "platform/audio/Instruments.h"

#include <algorithm>
#include <cmath>

namespace {

using Wave = std::vector<float>;

constexpr float LoudnessWindowSeconds = 0.1f;
/// A sound too spiky to reach its level is left quieter, never clipped.
constexpr float HighestPeak = 0.9f;

size_t SamplesIn(float seconds) {
    return static_cast<size_t>(seconds * SoundSampleRate);
}

void AddLayers(const SoundRecipe& recipe, Wave& wave) {
    // The seed goes up with each note across all layers, so repeated noise notes differ while the
    // whole stays repeatable.
    uint32_t seed = 0;
    for (const SoundLayer& layer : recipe.layers) {
        float start = layer.at, gain = layer.gain;
        for (const float hertz : layer.notes) {
            // Both the start and the length are cut to the buffer, so a note that rounding pushes
            // past the end loses samples instead of writing outside.
            const std::span<float> rest = std::span(wave).subspan(std::min(SamplesIn(start), wave.size()));
            AddNote(layer, hertz, gain, ++seed, rest.first(std::min(SamplesIn(layer.length), rest.size())));
            start += layer.step;
            gain *= layer.swell;
        }
    }
}

/// Adds the repeats of `dry` to `wet`, each duller and fainter than the last.
void AddEchoes(const Wave& dry, size_t delay, Wave& wet) {
    constexpr float Dulling = 0.45f, LeftAtTheEnd = 0.002f;
    // Chosen so that every delay fades to 0.002 over the same time. For 1109 samples it is 0.002
    // to the power 1109 / 26460, about 0.77 a pass, and some 24 passes fill the 0.6 seconds.
    const float feedback = std::pow(LeftAtTheEnd, static_cast<float>(delay) / SamplesIn(SoundRecipe::ReverbSeconds));
    Wave line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The cell still holds what went in `delay` samples ago, so it must be read before it is
        // overwritten below.
        float& cell = line[i % delay];
        dulled += (cell - dulled) * Dulling;
        wet[i] += dulled;
        cell = dry[i] + dulled * feedback;
    }
}

/// Smears separate echoes into a wash, without colouring them.
void Diffuse(size_t delay, Wave& wave) {
    constexpr float Smear = 0.6f;
    Wave line(delay);
    for (size_t i = 0; i < wave.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = wave[i] + Smear * delayed;
        // Uses the cell just written, not the old one. A lone 1 comes out as -0.6 at once, then as
        // 1 - 0.6 * 0.6 = 0.64 one delay later.
        wave[i] = delayed - Smear * line[i % delay];
    }
}

void AddReverb(float share, Wave& wave) {
    // Primes, so that no two sets of echoes line up and ring.
    constexpr size_t EchoDelays[] = {1109, 1277, 1429, 1613}, DiffusionDelays[] = {557, 227};
    Wave wet(wave.size());
    for (const size_t delay : EchoDelays)
        AddEchoes(wave, delay, wet);
    for (const size_t delay : DiffusionDelays)
        Diffuse(delay, wet);
    // The wet part fades over the last 0.6 seconds, so that the end of the buffer does not cut it
    // off with a click.
    const float fadeSamples = SamplesIn(SoundRecipe::ReverbSeconds);
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] += wet[i] * share / 2 * std::min(static_cast<float>(wave.size() - i) / fadeSamples, 1.0f);
}

void WrapIntoLoop(size_t length, Wave& wave) {
    // With a length of 40, sample 90 is added to sample 10. A wave shorter than the loop skips
    // this and is padded with silence by the resize.
    for (size_t i = length; i < wave.size(); ++i)
        wave[i % length] += wave[i];
    wave.resize(length);
}

float GainToReach(float decibels, const Wave& wave) {
    const size_t window = SamplesIn(LoudnessWindowSeconds);
    double energy = 0, mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        // A running sum over the last 4410 samples: the newest square enters and the one that
        // leaves the window is taken off.
        energy += wave[i] * wave[i] - (i < window ? 0 : wave[i - window] * wave[i - window]);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(wave[i]));
    }
    const auto loudness = static_cast<float>(std::sqrt(mostEnergy / window));
    // A level of -20 asks for 0.1, so a loudness of 0.2 gives a gain of 0.5; a peak of 2 would
    // lower that to 0.45. Silence gives 0, which avoids dividing by zero.
    return loudness > 0 ? std::min(std::pow(10.0f, decibels / 20) / loudness, HighestPeak / peak) : 0;
}

} // namespace

std::vector<int16_t> Synthesize(const SoundRecipe& recipe) {
    Wave wave(SamplesIn(recipe.end()));
    AddLayers(recipe, wave);
    if (recipe.reverb > 0)
        AddReverb(recipe.reverb, wave);
    if (recipe.loop > 0)
        WrapIntoLoop(SamplesIn(recipe.loop), wave);

    const float gain = GainToReach(recipe.level, wave) * INT16_MAX;
    std::vector<int16_t> samples(wave.size());
    std::ranges::transform(wave, samples.begin(),
                           [gain](float x) { return static_cast<int16_t>(std::lrint(x * gain)); });
    return samples;
}
