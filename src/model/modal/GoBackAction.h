#pragma once

#include "platform/core/Lifetime.h"

#include <functional>

/// What the back key does while a screen, popup or overlay is on top. It is found again, for removal, by its owner.
struct GoBackAction {
    Lifetime Owner;
    std::function<void()> Action;
    /// The sorting order of the canvas that shows its owner, by which the list is kept (`SortOrder`).
    int Layer = 0;
};
