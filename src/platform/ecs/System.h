#pragma once

#include "platform/core/Lifetime.h"

namespace ecs {

/// A step of the frame. It overrides the passes that it takes part in.
class System : public Tracked {
public:
    virtual ~System() = default;

    virtual void Initialize() {}
    /// May be entered again from inside itself.
    virtual void Execute() {}
    virtual void TearDown() {}

    /// Switch on and off the collectors of this system, or of all below it. Off also empties them.
    virtual void ActivateReactiveSystems() {}
    virtual void DeactivateReactiveSystems() {}
};

/// A second base for the few systems that take part in the cleanup pass.
class ICleanupSystem {
public:
    virtual void Cleanup() = 0;

protected:
    ~ICleanupSystem() = default;
};

} // namespace ecs
