#pragma once

#include "platform/core/Lifetime.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Names one callback of a `Signal`, for removing it later.
enum class SignalToken : uint64_t { Empty };

/// A list of callbacks, called in the order they were added. Each ends with its owner. A callback may change the
/// list, or destroy the signal: those that were listed when the call began are still called, unless their owner died.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    SignalToken Add(Lifetime owner, Callback callback) {
        Entries& entries = Edit();
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner.alive(); });
        return entries.emplace_back(Entry{owner, SignalToken{++_lastToken}, std::move(callback)}).token;
    }

    void Remove(SignalToken token) {
        std::erase_if(Edit(), [token](const Entry& entry) { return entry.token == token; });
    }

    /// Removes every callback of `owner`.
    void Remove(Lifetime owner) {
        std::erase_if(Edit(), [owner](const Entry& entry) { return entry.owner == owner; });
    }

    void Clear() { _entries.reset(); }

    bool empty() const {
        return !_entries || std::ranges::none_of(*_entries, [](const Entry& entry) { return entry.owner.alive(); });
    }

    void Invoke(Args... arguments) const {
        if (const std::shared_ptr<Entries> listed = _entries)
            for (const Entry& entry : *listed)
                if (entry.owner.alive())
                    entry.callback(arguments...);
    }

private:
    struct Entry {
        Lifetime owner;
        SignalToken token;
        Callback callback;
    };
    using Entries = std::vector<Entry>;

    /// The list is copied only when it changes under a running call, so invoking never allocates.
    Entries& Edit() {
        if (_entries.use_count() != 1)
            _entries = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
        return *_entries;
    }

    std::shared_ptr<Entries> _entries;
    uint64_t _lastToken = 0;
};
