#pragma once

#include "platform/core/Lifetime.h"

#include <functional>

/// How the local clients answer on a later frame, as a real service would.
class LaterAnswers {
public:
    /// Runs `answer` at the next `Deliver`, unless `owner` has ended by then.
    static void Add(Lifetime owner, std::function<void()> answer);

    /// Runs those added so far, in order.
    static void Deliver();

    /// Whether any wait for the next `Deliver`.
    static bool Waiting();
};
