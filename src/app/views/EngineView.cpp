/*
 * Ties a view to one entity at a time. `Link` begins listening, the entity's destruction reaches
 * `Cleanup` through `OnDestroyed`, and the view then goes back to its pool or is destroyed.
 * `EndLink` is the shared way out for `Cleanup` and `Unlink`.
 */
#include "app/views/EngineView.h"

#include "platform/core/Error.h"
#include "platform/scene/Routine.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(EngineView);

void EngineView::Link(Contexts& contexts, GameEntity entity) {
    Require(!_linked, "The view \"{}\" is already linked to an entity.", name());
    _linked = true;
    _contexts = &contexts;
    _linkedEntity = entity;
    gameObject().SetActive(true);
    // Needs `_linkedEntity`, on which the listener is registered.
    Listen<IGameDestroyedListener>(this);
}

void EngineView::Unlink() {
    EndLink();
    _linkedEntity = nullptr;
}

void EngineView::OnDestroyed(GameEntity entity) {
    Cleanup(entity.isPooled());
}

void EngineView::Close() {
    if (_linked && _linkedEntity.isEnabled())
        _linkedEntity.isDestroyed(true);
}

void EngineView::Cleanup(bool isPooled) {
    Require(_linked, "The view \"{}\" is not linked to an entity.", name());
    // Must come before `Push`, after which the pool may hand the view to another entity.
    EndLink();
    // The pool may have gone with its game while the view was hiding.
    const GameEntity pool = isPooled ? contexts().game.GetEntityWithObjectPool(name()) : nullptr;
    if (pool) {
        gameObject().SetActive(false);
        pool.objectPool().Value->Push(this);
    } else {
        gameObject().Destroy();
    }
}

void EngineView::EndLink() {
    // Clearing the flag first makes a second call do nothing.
    if (!std::exchange(_linked, false))
        return;
    StopListening();
    _linkScope.Reset();
    Routines::StopAll(this);
    Tweens::KillAll(this);
    Tweens::KillAll(transform());
}
