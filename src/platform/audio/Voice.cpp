/*
 * Ties one OpenAL source to the life of one `Voice`. With a source, OpenAL itself says whether the
 * sound still plays; without one, the voice compares the output clock with an end time that it
 * keeps up to date as the pitch changes.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioOutput.h"

#include <AL/al.h>

#include <algorithm>
#include <limits>

namespace {

/// At a pitch of 0 a voice would never end.
constexpr float LowestPitch = 0.01f;

} // namespace

Voice::Voice(const Resource<AudioClip>& clip, float volume, bool loops, Mix mix)
    : _device(AudioOutput::device()), _volume(volume),
      _endsAt(loops ? std::numeric_limits<double>::infinity() : AudioOutput::clock() + clip->length()) {
    if (_device)
        alGenSources(1, &_source);
    // Set before playback begins, so that not even the first samples sound wrong.
    SetGain(mix.gain);
    SetPitch(mix.pitch);
    if (!_source)
        return;
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_device->BufferOf(clip)));
    alSourcei(_source, AL_LOOPING, loops);
    alSourcePlay(_source);
}

Voice::~Voice() {
    if (_source)
        alDeleteSources(1, &_source);
}

void Voice::SetGain(float gain) {
    if (_source)
        alSourcef(_source, AL_GAIN, std::max(gain * _volume, 0.0f));
}

void Voice::SetPitch(float pitch) {
    pitch = std::max(LowestPitch, pitch);
    const double now = AudioOutput::clock();
    // The time left is rescaled: 4 seconds at pitch 1 become 2 at pitch 2. A looping voice stays
    // at infinity.
    _endsAt = now + (_endsAt - now) * _pitch / pitch;
    _pitch = pitch;
    if (_source)
        alSourcef(_source, AL_PITCH, pitch);
}

bool Voice::isPlaying() const {
    if (!_source)
        return AudioOutput::clock() < _endsAt;
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
