#pragma once

#include <cstdint>

/// Builds and clears a game's levels, and presents their ends. The level flow decides which level is played and when.
/// `level` is always what `CurrentLevel` holds: for a normal level the picture index, not the number shown.
class ILevelProvider {
public:
    virtual ~ILevelProvider() = default;

    /// Sets `LevelCount`, and the counts of the game's other modes.
    virtual void Initialize() = 0;
    virtual void CreateLevel(int32_t level) = 0;
    /// Runs before every start of any kind, and when the game is torn down.
    virtual void CleanUp() = 0;
    virtual void OnLevelStart(int32_t level) = 0;
    virtual void OnLevelComplete(int32_t level) = 0;
    virtual void OnLevelFailed(int32_t level) = 0;
};
