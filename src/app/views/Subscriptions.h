#pragma once

#include "app/views/ListenerContextExtension.h"
#include "model/Contexts.h"

/// The entity listeners of one script or service, which all end with this object or at `Clear`:
///
///     Subscriptions _subscriptions;
///     _subscriptions.Listen<IAnyMutedListener, IAnyCurrencyListener>(this);
///
/// Keep it as a member of the listener. An `EngineView` has one built in.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }

    /// Registers `listener` for the events of any entity, of any contexts.
    template <class... Interfaces, class Listener>
    void Listen(Listener* listener) {
        static_assert((Interfaces::ListenedEvent::IsForAny && ...), "Name the entity, with ListenTo.");
        (ListenTo<Interfaces>(ListenerEntity<typename Interfaces::ListenedEvent::EntityType>(), listener), ...);
    }

    /// Registers `listener` on `entity`: for its own events, or for those of any entity while it lives.
    template <class... Interfaces, class E, class Listener>
    void ListenTo(const E& entity, Listener* listener) {
        static_assert((std::same_as<typename Interfaces::ListenedEvent::EntityType, E> && ...));
        (ecs::ListenerSlot(entity, Interfaces::ListenedEvent::Slot).Add(Handle<Interfaces>(listener, _scope)), ...);
    }

    /// Takes effect at once, even in the middle of an event.
    void Clear() {
        _scope.Reset();
        for (ecs::Entity& entity : _listenerEntities)
            ListenerContextExtension::DestroyListenerEntity(entity);
        _listenerEntities.clear();
    }

private:
    template <class E>
    E ListenerEntity() {
        auto& context = Contexts::sharedInstance().Of<E>();
        for (const ecs::Entity& entity : _listenerEntities)
            if (entity.isEnabled() && entity.data().context == &context)
                return E(entity);
        return E(_listenerEntities.emplace_back(ListenerContextExtension::CreateListenerEntity(context)));
    }

    Scope _scope;
    /// One a context.
    std::vector<ecs::Entity> _listenerEntities;
};
