/*
 * Sets up an OpenAL context on a device, uploads each clip to a buffer once, and tears it all down
 * in reverse order. The context is made current on opening, since the buffer calls act on the
 * current one.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alext.h>

std::shared_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device)
        return nullptr;
    // Sounds have no place in space, and many at once must not clip.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // The device was taken over, so it must be closed on failure too.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_shared<AudioDevice>(device, context);
}

AudioDevice::~AudioDevice() {
    // Buffers go while the context is still current; it must then be released before it is
    // destroyed, and the device closed last.
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

unsigned AudioDevice::BufferOf(const Resource<AudioClip>& clip) {
    // A new clip's entry starts at 0, which OpenAL never gives to a generated buffer, so 0 means
    // not yet filled. The key shares ownership of the clip, which keeps its address from being
    // reused.
    ALuint& buffer = _buffers[clip];
    if (!buffer) {
        const std::span<const int16_t> samples = clip->samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     clip->sampleRate());
    }
    return buffer;
}
