#pragma once

#include "app/hosting/GameSwitcherService.h"

#include <cstdint>

/// Has a game come up on a given level, whatever was saved.
struct GameSwitcherStartLevelParameter final : IGameSwitcherParameter {
    explicit GameSwitcherStartLevelParameter(int32_t level) : Level(level) {}

    /// Counted from 1.
    int32_t Level;
};
