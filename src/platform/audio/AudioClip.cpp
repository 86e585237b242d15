/*
 * Finds a sound's recipe by name and hands it to a future that makes the samples, so that loading
 * need not wait for them. A name without a file gives null.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Synthesis.h"

// _length is declared before _samples, so it is read before the recipe is moved from. A deferred
// task runs inside the first samples() call, on the caller's thread.
AudioClip::AudioClip(std::string name, SoundRecipe recipe)
    : _name(std::move(name)), _length(recipe.length()),
      _samples(std::async(AudioOutput::device() ? std::launch::async : std::launch::deferred, Synthesize,
                          std::move(recipe))) {}

Resource<AudioClip> AudioClip::Load(std::string_view name) {
    const auto file = Resources::Find("sounds", name, ".sound");
    if (!file)
        return nullptr;
    return std::make_shared<AudioClip>(std::string(name), SoundRecipe::Parse(Resources::ReadFile(*file), *file));
}

int32_t AudioClip::sampleRate() const {
    return SoundSampleRate;
}
