#pragma once

#include "platform/options/RunOptions.h"

/// The game from its start to its quit: what the window and the driver have in common.
class GameRun {
public:
    /// Whether the run may reach the desktop: its speakers, its browser and its notifications.
    enum class Desktop { Use, Avoid };

    /// Opens the data folder, loads the first scene and starts its scripts. The host has set the `Screen`, the clock
    /// and the random seed. Throws when the game cannot run at all.
    GameRun(const RunOptions& options, Desktop desktop);

    bool paused() const { return _paused; }

    /// Runs a frame; while paused, only delivers the notifications that are due.
    void Step(float seconds);

    /// Reports a pause, and saves at once what the game stores in answer: it may never run again.
    void Pause();
    void Resume();

    /// Pauses first unless paused already, as a phone would: that is when the game stores its last changes.
    void Quit();

private:
    bool _paused = false;
};
