#pragma once

#include "platform/ecs/Context.h"

/// Entities that exist only to carry listeners. `Subscriptions` makes and destroys them for you.
namespace ListenerContextExtension {

template <class E>
E CreateListenerEntity(ecs::Context<E>& context) {
    return context.CreateEntity();
}

/// Lets go of the entity, and destroys it unless a game's tear-down already has.
inline void DestroyListenerEntity(ecs::Entity& entity) {
    if (const ecs::Entity released = std::exchange(entity, nullptr); released.isEnabled())
        released.Destroy();
}

} // namespace ListenerContextExtension
