/*
 * Turns collected component changes into calls on listeners. The base class drains the collector
 * and filters the batch; then, for each entity, the holders of listeners are gathered and the
 * event's `tell` draws listeners from an `Audience` until it gets null.
 */
#include "platform/ecs/EventSystem.h"

namespace ecs {
namespace {

bool IsRemoval(EventKind kind) {
    return kind == EventKind::SelfRemoved || kind == EventKind::AnyRemoved;
}

bool IsForAny(EventKind kind) {
    return kind == EventKind::Any || kind == EventKind::AnyRemoved;
}

Trigger<Entity> TriggerOf(const EventDefinition& event) {
    return {ComponentMatcher<Entity>(event.slot), IsRemoval(event.kind) ? GroupEvent::Removed : GroupEvent::Added};
}

} // namespace

// The position outlasts the call, so a listener's life is checked just before it is handed out,
// after the earlier ones have been told.
void* Audience::Next() {
    for (;;) {
        while (_place < _listeners.size())
            if (const Listener& listener = _listeners[_place++]; listener.lifetime.alive())
                return listener.object;
        if (_holders.empty())
            return nullptr;
        const Entity& holder = _holders.front();
        _holders = _holders.subspan(1);
        if (holder.Has(_listenerSlot)) {
            // Copied because a listener may add or remove listeners while it is told, and that
            // moves the entity's own list away.
            const std::vector<Listener>& list = ListenerSlot(holder, _listenerSlot).list();
            _listeners.assign(list.begin(), list.end());
            _place = 0;
        }
    }
}

EventSystem::EventSystem(ContextBase& context, const EventDefinition& event)
    : ReactiveSystem(context, {TriggerOf(event)}), _event(event),
      _listenerEntities(IsForAny(event.kind) ? &context.FindGroup(event.listenerSlot) : nullptr) {}

bool EventSystem::Filter(Entity entity) {
    // A removal needs the component to be absent still: an entity that lost it and regained it
    // before the run is dropped. Without a listener group, the entity must hold the listeners
    // itself.
    return entity.Has(_event.slot) != IsRemoval(_event.kind) && (_listenerEntities || entity.Has(_event.listenerSlot));
}

void EventSystem::Execute(const std::vector<Entity>& entities) {
    for (const Entity& changed : entities) {
        // The batch was filtered before the first entity was told, and listeners told since may
        // have changed this one.
        if (!Filter(changed))
            continue;
        BorrowedList<Entity> holders(_spareEntities);
        if (_listenerEntities)
            for (Entity holder : EntityRange<Entity>(*_listenerEntities))
                holders.push_back(std::move(holder));
        else
            holders.push_back(changed);
        if (holders.empty())
            continue;
        Audience audience(holders, _event.listenerSlot, _spareListeners);
        _event.tell(changed, audience);
    }
}

} // namespace ecs
