#pragma once

#include "platform/core/ErrorBoundary.h"

#include <deque>

/// Holds what arrives from outside until the game listens.
template <class T>
class Inbox {
public:
    Signal<const T&> received;

    void Put(T item) { _held.push_back(std::move(item)); }

    /// Hands over one item only: the game keeps just the latest of a frame.
    void DeliverNext() {
        if (_held.empty() || received.empty())
            return;
        const T item = std::move(_held.front());
        _held.pop_front();
        ErrorBoundary::Run([&] { received.Invoke(item); });
    }

private:
    std::deque<T> _held;
};
