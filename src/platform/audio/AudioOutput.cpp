#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synthesis.h"
#include "platform/core/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"

#include <AL/alext.h>

#include <cstdlib>

namespace {

struct AudioOutputState {
    std::shared_ptr<AudioDevice> device;
};

template <class Function>
Function AudioExtension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

} // namespace

void AudioOutput::OpenDevice() {
    // Unless asked to, OpenAL need not list every back end that it tried.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    Global<AudioOutputState>().device = AudioDevice::Open(alcOpenDevice(nullptr), {});
    if (!device())
        Console::LogWarning("There is no sound device, so the game runs silently.");
}

void AudioOutput::OpenLoopback() {
    Global<AudioOutputState>().device =
        AudioDevice::Open(AudioExtension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr),
                          {ALC_FREQUENCY, SoundSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    Require(device() != nullptr, "OpenAL has no loopback device.");
}

std::vector<float> AudioOutput::Listen(float seconds) {
    Require(device() != nullptr, "The loopback device is not open.");
    std::vector<float> mix(static_cast<size_t>(seconds * SoundSampleRate));
    AudioExtension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(device()->handle(), mix.data(),
                                                                   static_cast<ALCsizei>(mix.size()));
    return mix;
}

void AudioOutput::Pause(bool paused) {
    if (device())
        AudioExtension<LPALCDEVICEPAUSESOFT>(paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT")(device()->handle());
}

double AudioOutput::clock() {
    if (!device())
        return Time::Instance().unscaledTime;
    ALCint64SOFT nanoseconds = 0;
    AudioExtension<LPALCGETINTEGER64VSOFT>("alcGetInteger64vSOFT")(device()->handle(), ALC_DEVICE_CLOCK_SOFT, 1,
                                                                   &nanoseconds);
    return static_cast<double>(nanoseconds) / 1e9;
}

const std::shared_ptr<AudioDevice>& AudioOutput::device() {
    return Global<AudioOutputState>().device;
}
