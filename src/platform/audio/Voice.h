#pragma once

#include "platform/audio/AudioClip.h"

class AudioDevice;

/// One playing of a clip; destroying it stops the sound. With no device it only keeps the time.
class Voice {
public:
    /// How its source wants it to sound.
    struct Mix {
        float gain = 1;
        float pitch = 1;
    };

    /// Starts at once. `volume` scales every gain that it is given.
    Voice(const Resource<AudioClip>& clip, float volume, bool loops, Mix mix);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetGain(float gain);
    void SetPitch(float pitch);
    bool isPlaying() const;

private:
    std::shared_ptr<AudioDevice> _device;
    /// The OpenAL source; 0 when silent.
    unsigned _source = 0;
    float _volume;
    float _pitch = 1;
    /// On the output clock.
    double _endsAt;
};
