/*
 * Keeps the one output device in a global that the other functions reach through `device()`, and
 * looks up OpenAL's extension functions by name at each use. `OpenDevice` or `OpenLoopback` fills
 * that global, and `Listen` needs the loopback one. `Pause` and `clock` also work with no device:
 * the first does nothing, and the second falls back to the frame time, so that silent sounds still
 * end.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synthesis.h"
#include "platform/core/Console.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct AudioOutputState {
    std::shared_ptr<AudioDevice> device;
};

// `Function` must be the pointer type that belongs to `name`, since the cast checks nothing.
template <class Function>
Function AudioExtension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

/// Where there is no sound card, the system's libraries print a page of complaints that no setting turns off.
ALCdevice* OpenDefaultDeviceQuietly() {
    // This duplicate is the only way back to the real standard error once `dup2` has replaced it,
    // so it is closed last.
    const int standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

} // namespace

void AudioOutput::OpenDevice() {
    Global<AudioOutputState>().device = AudioDevice::Open(OpenDefaultDeviceQuietly(), {});
    if (!device())
        Console::LogWarning("There is no sound device, so the game runs silently.");
}

void AudioOutput::OpenLoopback() {
    // Mono floats at `SoundSampleRate` are what `Listen` makes room for, one float a sample;
    // another format here needs another buffer there.
    Global<AudioOutputState>().device =
        AudioDevice::Open(AudioExtension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr),
                          {ALC_FREQUENCY, SoundSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    Require(device() != nullptr, "OpenAL has no loopback device.");
}

std::vector<float> AudioOutput::Listen(float seconds) {
    Require(device() != nullptr, "The loopback device is not open.");
    // The fraction of a sample is dropped: 0.5 seconds gives 22050 samples.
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
    // The device counts whole nanoseconds, so 1500000000 becomes 1.5.
    return static_cast<double>(nanoseconds) / 1e9;
}

const std::shared_ptr<AudioDevice>& AudioOutput::device() {
    return Global<AudioOutputState>().device;
}
