/*
 * Carries out the Audio context's requests: it keeps the mute switch, starts and stops music,
 * plays one-shot sounds, and takes back pooled sources. Requests arrive as entities or components,
 * and the reactive systems act on those collected since their last run. Pooled sources circulate
 * between `CreatePooledAudio`, which takes them, `PlayAudioSystem`, which plays on them, and the
 * last system, which returns them.
 */
#include "ui/audio/AudioFeature.h"

#include "app/userdata/UserDataSystem.h"
#include "model/config/IGameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Template.h"

namespace {

class MutedUserDataSystem final : public UserDataSystem<AudioEntity, MutedComponent> {
public:
    explicit MutedUserDataSystem(Contexts& contexts) : UserDataSystem(contexts, {.Key = "Tessaro.Audio.Muted"}) {
        // The switch is the player's, and must not end with the game during which it was thrown.
        _audio.OnComponentAdded<MutedComponent>(lifetime(), [](AudioEntity holder, const auto&) {
            if (holder.hasGameTag())
                holder.RemoveGameTag();
        });
    }
};

// Acts on the two shared sources directly, so both must be set before the switch first changes.
// Pooled sounds are held back by the filter of `PlayAudioSystem` instead.
class MuteAudioSystem final : public AudioReactiveSystem {
public:
    explicit MuteAudioSystem(Contexts& contexts) : ReactiveSystem(contexts, AudioMatcher::Muted.AddedOrRemoved()) {}

private:
    void Execute(const AudioEntities&) override {
        _audio.appAudioSource().Value->mute(_audio.isMuted());
        _audio.gameAudioSource().Value->mute(_audio.isMuted());
    }
};

class MusicSystem final : public AudioReactiveSystem {
public:
    explicit MusicSystem(Contexts& contexts) : ReactiveSystem(contexts, AudioMatcher::Music) {}

private:
    void Execute(const AudioEntities&) override {
        const auto& [clip, source] = _audio.music();
        // A `Music` component with a null clip is the way to ask for silence.
        if (clip) {
            source->clip(clip);
            source->Play();
        } else {
            source->Stop();
        }
    }
};

class PlayAudioSystem final : public AudioReactiveSystem {
public:
    explicit PlayAudioSystem(Contexts& contexts) : ReactiveSystem(contexts, AudioMatcher::Audio) {}

    void Initialize() override {
        // The config is read when the pool calls this function, not when the pool is made, so no
        // source is created here.
        _audio.SetAudioSourcePool(std::make_shared<ecs::ObjectPool<Handle<AudioSource>>>([&config = _config] {
            const Handle<AudioSource> source = config.game().PooledAudioSource()->Instantiate<AudioSource>();
            // A pooled source serves many sounds in turn, and so must outlive the scene in which
            // it was first needed.
            source->gameObject().KeepAcrossLoads();
            return source;
        }));
    }

private:
    // A request that comes while muted is dropped, not postponed: unmuting does not bring it back.
    bool Filter(AudioEntity entity) override { return entity.hasAudio() && !_audio.isMuted(); }

    void Execute(const AudioEntities& requests) override {
        // One clip started twice in a frame would only sound twice as loud.
        std::set<const AudioClip*> alreadyPlayed;
        for (AudioEntity request : requests) {
            const auto& [clip, source] = request.audio();
            // The first request for a clip wins, with its own volume and pitch, even if a later
            // one names another source.
            if (!alreadyPlayed.insert(clip.get()).second)
                continue;
            source->PlayOneShot(clip, request.hasVolume() ? request.volume().Value : 1);
            // The volume goes with the shot, but the pitch is set on the source, so it is put back
            // to 1 for a request that has none.
            source->pitch(request.hasPitch() ? request.pitch().Value : 1);
        }
    }
};

// It is listed after `PlayAudioSystem`, so that a source taken this frame can start before it is
// checked. Otherwise it would look silent and go back too early.
class PushPooledAudioSourceToPoolSystem final : public System {
public:
    using System::System;

    void Execute() override {
        if (!_audio.hasAudioSourcePool())
            return;
        for (AudioEntity entity : _taken) {
            const Handle<AudioSource> source = entity.pooledAudioSource().Value;
            if (source->isPlaying())
                continue;
            // `CreatePooledAudio` activates the source again when it is next taken.
            source->gameObject().SetActive(false);
            _audio.audioSourcePool().Value->Push(source);
            // This ends only the record that the source is taken; the source itself lives on in
            // the pool.
            entity.Destroy();
        }
    }

private:
    AudioGroup _taken = _audio.GetGroup(AudioMatcher::PooledAudioSource);
};

} // namespace

AudioFeature::AudioFeature(Contexts& contexts) {
    AddAll<MutedUserDataSystem, MuteAudioSystem, MusicSystem, PlayAudioSystem, PushPooledAudioSourceToPoolSystem>(
        contexts);
}
