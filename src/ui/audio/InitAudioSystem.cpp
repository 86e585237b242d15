/*
 * Creates the two sources that `CreateAppAudio`, `CreateGameAudio` and `MuteAudioSystem` read, so
 * it must be initialized before they are used.
 */
#include "ui/audio/InitAudioSystem.h"

#include "app/core/Assets.h"
#include "platform/audio/AudioSource.h"

void InitAudioSystem::Initialize() {
    _audio.SetAppAudioSource(Assets::Instantiate<AudioSource>(false, "App Audio Source"));
    _audio.SetGameAudioSource(Assets::Instantiate<AudioSource>(false, "Game Audio Source"));
}
