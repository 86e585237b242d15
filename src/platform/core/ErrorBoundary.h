#pragma once

#include "platform/core/Signal.h"

#include <exception>

/// Where exceptions stop: each one that reaches a frame or callback boundary is logged, counted and announced.
class ErrorBoundary {
public:
    /// Runs `action`, and reports what it throws. Returns whether it ran to its end.
    template <class Action>
    static bool Run(Action&& action) {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            Report(error);
            return false;
        }
    }

    static void Report(const std::exception& error);

    /// How many errors have been reported so far.
    static int count();

    /// Raised with the message of each reported error.
    static Signal<const std::string&>& reported();
};
