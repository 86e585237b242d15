#pragma once

#include "platform/core/Lifetime.h"

#include <string>

/// The game that is running.
class HostedGame {
public:
    /// Asking while none is active is an error.
    static std::string Name();

    /// Ends at the next tear-down. It owns the work that must outlive its view, such as a video's reward.
    static Lifetime scope();

private:
    friend class SwitchGameSystem;

    static void EndScope();
};
