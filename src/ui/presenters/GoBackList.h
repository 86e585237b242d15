#pragma once

#include "model/Contexts.h"

/// The entries of the back key, which runs the last one.
namespace GoBackList {

/// Gives `owner` the last entry, unless it has one. An action that does nothing keeps the key from those below.
inline void Add(Lifetime owner, std::function<void()> action) {
    auto& actions = Contexts::sharedInstance().app.goBackActions().Value;
    if (std::ranges::find(actions, owner, &GoBackAction::Owner) == actions.end())
        actions.push_back({owner, std::move(action)});
}

inline void Remove(Lifetime owner) {
    std::erase_if(Contexts::sharedInstance().app.goBackActions().Value,
                  [owner](const GoBackAction& entry) { return entry.Owner == owner; });
}

} // namespace GoBackList
