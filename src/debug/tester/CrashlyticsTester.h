#pragma once

#include "platform/scene/Script.h"

/// Raises an uncaught error on its first frame and then every 121 frames, to show that the crash reports arrive. The
/// host's boundary catches each, logs it and hands it to the crash-report client, and the game goes on.
class CrashlyticsTester final : public Script {
public:
    static constexpr int FramesBetweenErrors = 120;
    static constexpr const char* Message = "Test exception - please ignore";

private:
    void OnFrame() override;

    int _updatesBeforeException = 0;
};
