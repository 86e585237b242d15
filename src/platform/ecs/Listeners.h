#pragma once

#include "platform/core/Handle.h"
#include "platform/ecs/Entity.h"

#include <vector>

namespace ecs {

/// A weak listener without its type, so that the hundreds of events share their code.
struct Listener {
    void* object = nullptr;
    Lifetime lifetime;

    template <class Interface>
    Listener(Handle<Interface> handle) : object(handle.get()), lifetime(handle.lifetime()) {}
};

/// What a listener interface says of itself, as its `ListenedEvent`, so that code can register any of them alike.
template <class E, int ListenerSlot, bool ForAny>
struct EventTag {
    using EntityType = E;
    static constexpr int Slot = ListenerSlot;
    /// Whether it hears of every entity, or only of the one that it is registered on.
    static constexpr bool IsForAny = ForAny;
};

/// The record of every listener component: its listeners in the order they were added. One may be listed twice.
struct ListenerComponent {
    std::vector<Listener> value;
};

/// Changes one listener component of an entity. Each change is announced once.
class ListenerSlot {
public:
    ListenerSlot(const Entity& entity, int slot) : _entity(entity), _slot(slot) {}

    /// The listeners; throws when the entity has no such component.
    std::vector<Listener>& list() const { return _entity.Get<ListenerComponent>(_slot).value; }

    /// Appends a listener, adding the component if need be.
    void Add(Listener listener) const;
    /// Takes out the listener's first entry, if any; throws when the entity has no such component.
    void Remove(Listener listener, bool removeComponentWhenEmpty) const;

private:
    /// The listeners that are still alive, moved out of the record.
    std::vector<Listener> TakeLiving() const;

    const Entity& _entity;
    int _slot;
};

} // namespace ecs
