// How code asks for a sound. Each call gives the request, to which the caller may add `Volume` and `Pitch`.
#pragma once

#include "model/Contexts.h"
#include "platform/resources/Resources.h"

namespace AppAudioContextExtenstion {

/// For sounds of the interface and the board.
AudioEntity CreateAppAudio(AudioContext& context, Resource<AudioClip> audioClip);

} // namespace AppAudioContextExtenstion

namespace GameAudioContextExtenstion {

/// For sounds of rewards, level ends, the islands and stacking.
AudioEntity CreateGameAudio(AudioContext& context, Resource<AudioClip> audioClip);

} // namespace GameAudioContextExtenstion

namespace PooledAudioContextExtenstion {

/// For a sound that needs a source of its own. `audioSource` is the caller's until it falls silent.
AudioEntity CreatePooledAudio(AudioContext& context, Resource<AudioClip> audioClip, Handle<AudioSource>& audioSource);
AudioEntity CreatePooledAudio(AudioContext& context, Resource<AudioClip> audioClip);

} // namespace PooledAudioContextExtenstion

using AppAudioContextExtenstion::CreateAppAudio;
using GameAudioContextExtenstion::CreateGameAudio;
using PooledAudioContextExtenstion::CreatePooledAudio;
