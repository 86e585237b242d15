/*
 * Edits an entity's listener list by moving the living entries out, changing them and writing them
 * back as one replace or removal, so dead entries go with each edit.
 */
#include "platform/ecs/Listeners.h"

#include <algorithm>

namespace ecs {

void ListenerSlot::Add(Listener listener) const {
    std::vector<Listener> listeners = _entity.Has(_slot) ? TakeLiving() : std::vector<Listener>();
    listeners.push_back(listener);
    _entity.Replace(_slot, ListenerComponent{std::move(listeners)});
}

void ListenerSlot::Remove(Listener listener, bool removeComponentWhenEmpty) const {
    std::vector<Listener> listeners = TakeLiving();
    // Matched by lifetime, first entry only: taking A from A, B, A leaves B, A.
    if (const auto found = std::ranges::find(listeners, listener.lifetime, &Listener::lifetime);
        found != listeners.end())
        listeners.erase(found);
    if (removeComponentWhenEmpty && listeners.empty())
        _entity.Remove(_slot);
    else
        _entity.Replace(_slot, ListenerComponent{std::move(listeners)});
}

// Leaves the record without its listeners, so the caller must write the result back or remove the
// component, even if nothing else changed.
std::vector<Listener> ListenerSlot::TakeLiving() const {
    std::vector<Listener> listeners = std::move(list());
    std::erase_if(listeners, [](const Listener& listener) { return !listener.lifetime.alive(); });
    return listeners;
}

} // namespace ecs
