#include "ui/audio/InitAudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Template.h"

void InitAudioSystem::Initialize() {
    _audio.SetAppAudioSource(Resources::Load<Template>("App Audio Source")->Instantiate<AudioSource>());
    _audio.SetGameAudioSource(Resources::Load<Template>("Game Audio Source")->Instantiate<AudioSource>());
}
