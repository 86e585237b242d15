#pragma once

#include "platform/audio/AudioClip.h"

#include <AL/alc.h>

#include <map>

/// An open OpenAL device, its context, and the clips handed to it. Voices share it, so it outlives them all.
class AudioDevice {
public:
    /// Takes `device` over. Gives null when that is null or cannot be set up with `attributes`.
    static std::shared_ptr<AudioDevice> Open(ALCdevice* device, std::vector<ALCint> attributes);

    AudioDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    ALCdevice* handle() const { return _device; }

    /// The OpenAL buffer of a clip, filled on first use. A game's few clips are all kept.
    unsigned BufferOf(const Resource<AudioClip>& clip);

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<Resource<AudioClip>, unsigned> _buffers;
};
