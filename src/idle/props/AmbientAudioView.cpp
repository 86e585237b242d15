/*
 * Keeps one audio source's mute flag equal to that of the audio context.
 */
#include "app/views/Subscriptions.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ScriptFields.h"

/// Makes a sound of the scenery follow the sound switch.
class AmbientAudioView final : public Script, public IAnyMutedListener, public IAnyMutedRemovedListener {
    void Bind(Fields& fields) override { BIND(_audioSource); }

    void OnCreated() override {
        _subscriptions.Listen<IAnyMutedListener, IAnyMutedRemovedListener>(this);
        // The listeners tell of changes; the state at creation has to be read here, or a source
        // made while sound is off would play.
        _audioSource->mute(Contexts::sharedInstance().audio.isMuted());
    }

    void OnAnyMuted(AudioEntity) override { _audioSource->mute(true); }
    void OnAnyMutedRemoved(AudioEntity) override { _audioSource->mute(false); }

    Handle<AudioSource> _audioSource;
    Subscriptions _subscriptions;
};

REGISTER_SCRIPT(AmbientAudioView);
