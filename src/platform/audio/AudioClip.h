#pragma once

#include "platform/resources/Resources.h"

#include <cstdint>
#include <future>
#include <span>

struct SoundRecipe;

/// A mono sound, made from the recipe `assets/sounds/<name>.sound`. Loading only reads the recipe: the samples are made
/// in the background when there is a device to play them on, and never in a silent run.
class AudioClip {
public:
    AudioClip(std::string name, SoundRecipe recipe);

    static Resource<AudioClip> Load(std::string_view name);

    const std::string& name() const { return _name; }
    /// Samples a second.
    int32_t sampleRate() const;
    /// In seconds.
    float length() const { return _length; }

    /// Waits for them when they are not made yet.
    std::span<const int16_t> samples() const { return _samples.get(); }

private:
    std::string _name;
    float _length;
    std::shared_future<std::vector<int16_t>> _samples;
};
