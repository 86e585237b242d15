#pragma once

#include "model/System.h"

/// Adds up the time for which the level is really being played.
class LevelTimerSystem final : public System {
public:
    /// Seconds of play between two saves of the statistics.
    static constexpr int32_t SaveInterval = 3;

    using System::System;

    void Execute() override;

    /// Whether a level is on the table, undecided, and neither paused nor covered.
    static bool IsInPlay(Contexts& contexts);
};
