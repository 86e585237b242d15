#pragma once

#include "model/Feature.h"

#include <string>

/// A game that the app can host.
class IGame {
public:
    virtual ~IGame() = default;

    /// Unique among the games. It tags the game's entities, and begins some of its saved keys.
    virtual std::string Name() const = 0;
    /// The systems that run before views are made and events are told; null for none. The same until `Reset`.
    virtual std::shared_ptr<Feature> ViewBarrierSystems() = 0;
    /// Those that run after the events; null for none.
    virtual std::shared_ptr<Feature> AfterEventsBarrierSystems() = 0;
    /// Forgets, after a tear-down, whatever must be built anew.
    virtual void Reset() = 0;
};
