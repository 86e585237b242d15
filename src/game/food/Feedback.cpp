/*
 * Nothing is played here: both functions add a request entity, sounds to the audio context and
 * knocks to the app context.
 */
#include "game/food/Feedback.h"

#include "ui/audio/AudioRequests.h"

AudioEntity Feedback::PlaySound(Contexts& contexts, Resource<AudioClip> clip, float volume) {
    const AudioEntity request = CreateAppAudio(contexts.audio, std::move(clip));
    request.AddVolume(volume);
    return request;
}

void Feedback::Knock(Contexts& contexts) {
    contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
}
