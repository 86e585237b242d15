#pragma once

#include "platform/ecs/BorrowedList.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/System.h"

namespace ecs {

/// A system that runs only when its triggers have collected something. It collects from its construction on.
///
/// A run empties the collector, filters against the present state, and executes once if any entity is left. What
/// changes during the run waits for the next one.
template <class E>
class ReactiveSystem : public System {
public:
    void Execute() final {
        if (!_collector.empty())
            Run();
    }

    void ActivateReactiveSystems() final { _collector.Activate(); }
    void DeactivateReactiveSystems() final { _collector.Deactivate(); }

protected:
    ReactiveSystem(ContextBase& context, std::initializer_list<Trigger<E>> triggers) {
        for (const Trigger<E>& trigger : triggers)
            _collector.Watch(context.FindGroup(trigger.matcher), trigger.event);
    }

    /// Unless overridden, passes an entity for which a trigger still holds: one that still matches an `Added`, still
    /// does not match a `Removed`, or anything at all for an `AddedOrRemoved`.
    virtual bool Filter(E entity) { return _collector.StillHolds(entity); }

    /// Gets the entities that passed, in the order they first changed.
    virtual void Execute(const std::vector<E>& entities) = 0;

private:
    // Out of line, so that the usual case of nothing to do stays a handful of instructions.
    [[gnu::noinline]] void Run() {
        BorrowedList<E> entities(_spareList);
        _collector.Drain(entities);
        std::erase_if(entities, [this](const E& entity) { return !Filter(entity); });
        if (!entities.empty())
            Execute(entities);
    }

    Collector _collector;
    std::vector<E> _spareList;
};

} // namespace ecs
