/*
 * Shows an effect for a set time and then closes it, in a view that can be pooled and linked
 * again. Linking places the view and starts its timer; the end of the entity sends it to wait
 * without a parent.
 */
#include "ui/effects/EffectView.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(EffectView);

void EffectView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    // Each part of the pose falls back to the template's own, since a reused view still has the
    // pose of its last effect.
    transform().localPosition(entity.hasEffectPosition() ? entity.effectPosition().Value : _initialPosition);
    transform().localRotation(entity.hasEffectRotation() ? entity.effectRotation().Value : _initialRotation);
    transform().localScale(entity.hasEffectScale() ? entity.effectScale().Value : _initialScale);
    // The timer is tied to the link and not to the object, which may serve another entity later.
    Tweens::After(linkScope(), _duration, [this] { Close(); });
}

void EffectView::OnDestroyed(GameEntity entity) {
    // It waits in its pool where neither its parent's end nor its scene's can take it along.
    transform().SetParent(nullptr);
    // This follows the detaching because, as in `OnCreated`, only an object without a parent is
    // kept across loads.
    gameObject().KeepAcrossLoads();
    EngineView::OnDestroyed(entity);
}

void EffectView::Bind(Fields& fields) {
    BIND(_duration);
}

void EffectView::OnCreated() {
    if (!transform().parent())
        gameObject().KeepAcrossLoads();
    _initialPosition = transform().localPosition();
    _initialRotation = transform().localRotation();
    _initialScale = transform().localScale();
}

void EffectView::OnDestroying() {
    // The entity is fetched before `Unlink` gives up the link to it, and is destroyed only if it
    // is still enabled, as its own end may have come first.
    GameEntity entity = LinkedEntity();
    Unlink();
    if (entity && entity.isEnabled())
        entity.Destroy();
}
