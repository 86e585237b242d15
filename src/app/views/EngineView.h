// A view is made for the Game entity that names its template in `Asset`, and is closed by flagging that entity
// `Destroyed`. A pooled one is then linked to other entities, again and again, so nothing that one link began may
// reach into the next: listeners added with `Listen` end with the entity, and work owned by `linkScope()` ends with
// the link. docs/app.md has an example.
#pragma once

#include "app/views/IView.h"
#include "app/views/Subscriptions.h"

/// Base of all views.
class EngineView : public Script, public IView, public IGameDestroyedListener {
public:
    const std::string& name() const final { return gameObject().name(); }
    void name(std::string value) final { gameObject().name(std::move(value)); }
    SceneObject& gameObject() const final { return Script::gameObject(); }

    /// Stays, destroyed, after the view has been closed; none after `Unlink`.
    GameEntity LinkedEntity() const { return _linkedEntity; }

    /// The owner for this link's tweens, routines and callbacks. It ends at `Cleanup` or `Unlink`, where the tweens and
    /// routines of the view itself, and the tweens of its transform, are stopped too.
    Lifetime linkScope() const { return _linkScope; }

    /// Activates the view. An override calls its base's first. Linking a linked view is an error.
    void Link(Contexts& contexts, GameEntity entity) override;
    /// Frees the view for another `Link`, and leaves its scene object as it is.
    virtual void Unlink();
    void OnDestroyed(GameEntity entity) override;

    /// Flags the entity `Destroyed`. Does nothing when it is already gone.
    void Close();

protected:
    /// Ends the link; then the view returns to its pool, or is destroyed.
    virtual void Cleanup(bool isPooled);

    /// Registers for events of the linked entity, and for those of any entity of any context. Call it in `Link`.
    template <class... Interfaces, class View>
    void Listen(View* view) {
        (ListenFor<Interfaces>(view), ...);
    }

    /// Registers for the events of another entity, for just as long.
    template <class... Interfaces, class E, class View>
    void ListenTo(const E& entity, View* view) {
        _subscriptions.ListenTo<Interfaces...>(entity, view);
    }

    /// For a view that stays on screen a while after its entity has gone.
    void StopListening() { _subscriptions.Clear(); }

    Contexts& contexts() const { return _contexts ? *_contexts : Contexts::sharedInstance(); }

private:
    template <class Interface, class View>
    void ListenFor(View* view) {
        if constexpr (std::same_as<typename Interface::ListenedEvent::EntityType, GameEntity>)
            _subscriptions.ListenTo<Interface>(_linkedEntity, view);
        else
            _subscriptions.Listen<Interface>(view);
    }

    void EndLink();

    Contexts* _contexts = nullptr;
    GameEntity _linkedEntity;
    bool _linked = false;
    Scope _linkScope;
    Subscriptions _subscriptions;
};
