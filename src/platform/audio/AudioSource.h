#pragma once

#include "platform/audio/Voice.h"
#include "platform/scene/Script.h"

#include <list>

/// Plays sounds: one clip of its own, and any number of one-shots over it. It plays only while it is active and
/// enabled. Template fields: `clip`, `loop`, `playWhenEnabled`, `volume`, `pitch`, `mute`.
class AudioSource final : public Script {
public:
    /// Plays `clip` once, over whatever already sounds. No clip is no sound.
    void PlayOneShot(const Resource<AudioClip>& clip, float volumeScale = 1);

    /// Starts the source's own clip from its beginning.
    void Play();
    /// Stops the one-shots too.
    void Stop();
    bool isPlaying() const;

    /// These two apply from the next `Play`.
    const Resource<AudioClip>& clip() const { return _clip; }
    void clip(Resource<AudioClip> value) { _clip = std::move(value); }
    bool loop() const { return _loop; }
    void loop(bool value) { _loop = value; }

    float volume() const { return _volume; }
    void volume(float value);

    /// A muted source plays on, unheard.
    bool mute() const { return _mute; }
    void mute(bool value);

    /// Bends the own clip, the one-shot just started, and those to come. Older ones ring on as they were.
    float pitch() const { return _pitch; }
    void pitch(float value);

    void Bind(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    Voice::Mix mix() const { return {_mute ? 0 : _volume, _pitch}; }
    void ApplyGain();

    Resource<AudioClip> _clip;
    bool _loop = false;
    bool _playWhenEnabled = false;
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;

    std::optional<Voice> _ownVoice;
    /// Oldest first.
    std::list<Voice> _oneShots;
};
