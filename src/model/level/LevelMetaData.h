#pragma once

#include <cstdint>

/// The statistics of one level, over all attempts at it.
struct LevelMetaData {
    int32_t Fails = 0;
    /// Seconds of play.
    float Duration = 0;
    int32_t Retries = 0;
    bool Skipped = false;
    bool Hint = false;
    /// Of a stacking level: the share of the target height reached, and the stars for it.
    float Score = 0;
    int32_t Stars = 0;

    bool operator==(const LevelMetaData&) const = default;
};
