/*
 * Builds sound requests as Audio entities, each holding a clip and the source to play it on;
 * `PlayAudioSystem` plays them later. The shared sources and the pool are read at the moment of
 * the call, so `InitAudioSystem` and `PlayAudioSystem` must have been initialized first.
 */
#include "ui/audio/AudioRequests.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace {

AudioEntity CreateRequest(AudioContext& context, Resource<AudioClip> clip, Handle<AudioSource> source) {
    AudioEntity request = context.CreateEntity();
    request.AddAudio(std::move(clip), source);
    return request;
}

} // namespace

AudioEntity AppAudioContextExtenstion::CreateAppAudio(AudioContext& context, Resource<AudioClip> audioClip) {
    return CreateRequest(context, std::move(audioClip), context.appAudioSource().Value);
}

AudioEntity GameAudioContextExtenstion::CreateGameAudio(AudioContext& context, Resource<AudioClip> audioClip) {
    return CreateRequest(context, std::move(audioClip), context.gameAudioSource().Value);
}

AudioEntity PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context, Resource<AudioClip> audioClip,
                                                            Handle<AudioSource>& audioSource) {
    audioSource = context.audioSourcePool().Value->Get();
    // Sources are deactivated when they return to the pool, so one that is used again has to be
    // woken before it can play.
    audioSource->gameObject().SetActive(true);
    // The record of the taken source is an entity apart from the request. It stays until the
    // source falls silent, and tells `PushPooledAudioSourceToPoolSystem` what to return.
    context.CreateEntity().AddPooledAudioSource(audioSource);
    return CreateRequest(context, std::move(audioClip), audioSource);
}

AudioEntity PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context, Resource<AudioClip> audioClip) {
    Handle<AudioSource> source;
    return CreatePooledAudio(context, std::move(audioClip), source);
}
