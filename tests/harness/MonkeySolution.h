// The drags that finish a fresh board, worked out from the `board` answer, so that a monkey wins a level now and then
// and goes on to what follows a win: the level's end, chests, unlocks and the island.
#pragma once

#include "driver/library/Driver.h"

#include <string>

/// The `drag` lines that finish the board, one a line; empty when it has been folded already or has no solution.
std::string SolutionDrags(const DriverAnswer& board, bool isTutorial);
