#pragma once

#include "platform/options/RunOptions.h"

/// Plays the game in a window, on the machine's own clock, until the window is closed or the process is told to end.
/// Answers the exit code; when the game cannot start it logs why.
int PlayInWindow(const RunOptions& options);
