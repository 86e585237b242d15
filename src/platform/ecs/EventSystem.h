#pragma once

#include "platform/ecs/Listeners.h"
#include "platform/ecs/ReactiveSystem.h"

namespace ecs {

/// Whose listeners hear an event, those on the changed entity or those on any, and whether they hear of the component
/// coming (or being replaced) or going.
enum class EventKind { Self, SelfRemoved, Any, AnyRemoved };

/// Hands out, one by one, the listeners to be told about one changed entity. Each entity's list is copied when its turn
/// comes; an entity that has lost its list by then is skipped, and so is a listener that has died.
class Audience {
public:
    Audience(std::span<const Entity> holders, int listenerSlot, std::vector<Listener>& spareList)
        : _holders(holders), _listenerSlot(listenerSlot), _listeners(spareList) {}

    /// Null after the last one.
    void* Next();

private:
    std::span<const Entity> _holders;
    int _listenerSlot;
    BorrowedList<Listener> _listeners;
    size_t _place = 0;
};

/// One change event of one component.
struct EventDefinition {
    EventKind kind;
    int slot;
    int listenerSlot;
    /// Calls the event's operation on each of the audience, with a copy of the entity's record.
    void (*tell)(const Entity& changed, Audience& audience);
};

/// Tells an event's listeners about each entity that has changed since the last run. One that no longer passes the
/// filter when its turn comes is skipped.
class EventSystem final : public ReactiveSystem<Entity> {
public:
    EventSystem(ContextBase& context, const EventDefinition& event);

private:
    bool Filter(Entity entity) override;
    void Execute(const std::vector<Entity>& entities) override;

    EventDefinition _event;
    /// All that hold the listener component; null for an event of the entity's own listeners.
    const GroupData* _listenerEntities;
    std::vector<Entity> _spareEntities;
    std::vector<Listener> _spareListeners;
};

} // namespace ecs
