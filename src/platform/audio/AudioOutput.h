#pragma once

#include <memory>
#include <vector>

class AudioDevice;

/// Where the sound goes. Until a device is opened the game runs silently, and sounds take their time by the frames.
class AudioOutput {
public:
    /// Opens the system's default device. With none it logs one line and stays silent.
    static void OpenDevice();

    /// Opens a device that is heard only through `Listen`.
    static void OpenLoopback();
    /// Runs the loopback device on by `seconds`, and returns the mono mix, at the clips' sample rate.
    static std::vector<float> Listen(float seconds);

    /// Holds and releases all sound, as the app is paused and resumed.
    static void Pause(bool paused);

    /// The output clock, in seconds. It ignores the time scale.
    static double clock();

    /// Null while the game is silent.
    static const std::shared_ptr<AudioDevice>& device();
};
