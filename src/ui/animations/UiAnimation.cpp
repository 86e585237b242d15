/*
 * Turns requests to play or stop into at most one running tween, by killing the old one before its
 * successor begins. After the first call, a request that matches what already plays leaves the
 * tween alone.
 */
#include "ui/animations/UiAnimation.h"

#include "platform/scene/SceneObject.h"

void UiAnimation::Toggle(bool active) {
    _active = active;
    if (!std::exchange(_initialized, true))
        Initialize();
    else if (_playing == active)
        return;
    // On an inactive object a request to play still ends in `StopAnimation`, while `_active` keeps
    // it for `OnEnabled`.
    _playing = active && gameObject().activeInHierarchy();
    _tween.Kill();
    _tween = _playing ? StartAnimation().Ambient() : StopAnimation();
}

void UiAnimationExtensions::Toggle(std::span<const Handle<UiAnimation>> animations, bool animate) {
    for (const Handle<UiAnimation>& animation : animations)
        animation->Toggle(animate);
}
