#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of a recipe: an instrument that plays a run of notes. Times are in seconds.
struct SoundLayer {
    enum class Instrument { Sine, Mallet, Pluck, Wood, Bell, Noise };

    Instrument instrument = Instrument::Sine;
    /// In hertz. For noise, the centre of the band.
    std::vector<float> notes;
    /// When the first note starts, and the time from each to the next.
    float at = 0, step = 0;
    /// Of each note, from silence to silence.
    float length = 0.2f;
    float attack = 0.003f;
    /// How steeply a note falls after its attack; 0 is a plain fade.
    float decay = 4;
    /// The first note's strength, and the factor from each to the next.
    float gain = 1, swell = 1;
    /// Semitones that the pitch moves, and how long that takes (the whole note when 0).
    float slide = 0, glide = 0;
    /// The strength of the overtones.
    float bright = 1;
    /// Noise only: the narrowness of the band, and crackles a second (0 for a smooth hiss).
    float q = 1, grains = 0;

    float end() const { return at + step * static_cast<float>(notes.size() - 1) + length; }
};

/// A sound as it is authored; docs/sounds.md describes the text.
struct SoundRecipe {
    /// How long the reverberation rings on after the last note.
    static constexpr float ReverbSeconds = 0.6f;

    std::vector<SoundLayer> layers;
    /// The loudness of its loudest tenth of a second, in decibels below full scale.
    float level = -20;
    /// The share of reverberation.
    float reverb = 0;
    /// When not 0, the sound is this long, and what runs over its end sounds at its start.
    float loop = 0;

    /// Throws an error with `file` and the line at the first mistake.
    static SoundRecipe Parse(std::string_view text, const std::string& file);

    /// When the last of it has died away.
    float end() const;
    /// The length of the finished sound.
    float length() const { return loop > 0 ? loop : end(); }
};
