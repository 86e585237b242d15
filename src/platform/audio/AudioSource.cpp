/*
 * Turns the source's settings into running voices: at most one for its own clip, and a list for
 * the one-shots. Starting a sound builds a `Voice` and dropping the `Voice` ends it, so stopping
 * is just a matter of emptying these two holders. Later changes of volume, mute and pitch are
 * passed on to voices that already exist.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(AudioSource);

namespace {

/// Beyond this the oldest gives way, so that one busy source cannot use up the device's voices.
constexpr size_t MaxOneShots = 32;

} // namespace

void AudioSource::Bind(Fields& fields) {
    BIND(_clip, _loop, _playWhenEnabled, _volume, _pitch, _mute);
}

void AudioSource::OnEnabled() {
    if (_playWhenEnabled)
        Play();
}

void AudioSource::PlayOneShot(const Resource<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled())
        return;
    // Finished voices go first, so that a sounding one is given up only when 32 really sound.
    _oneShots.remove_if(std::not_fn(&Voice::isPlaying));
    if (_oneShots.size() == MaxOneShots)
        _oneShots.pop_front();
    _oneShots.emplace_back(clip, volumeScale, false, mix());
}

void AudioSource::Play() {
    // This comes before the checks, so `Play` without a clip still ends the old sound.
    _ownVoice.reset();
    if (_clip && isActiveAndEnabled())
        _ownVoice.emplace(_clip, 1.0f, _loop, mix());
}

void AudioSource::Stop() {
    _ownVoice.reset();
    _oneShots.clear();
}

bool AudioSource::isPlaying() const {
    return (_ownVoice && _ownVoice->isPlaying()) || std::ranges::any_of(_oneShots, &Voice::isPlaying);
}

void AudioSource::volume(float value) {
    _volume = value;
    ApplyGain();
}

void AudioSource::mute(bool value) {
    _mute = value;
    ApplyGain();
}

void AudioSource::pitch(float value) {
    _pitch = value;
    if (_ownVoice)
        _ownVoice->SetPitch(value);
    if (!_oneShots.empty())
        _oneShots.back().SetPitch(value);
}

void AudioSource::ApplyGain() {
    if (_ownVoice)
        _ownVoice->SetGain(mix().gain);
    for (Voice& voice : _oneShots)
        voice.SetGain(mix().gain);
}
