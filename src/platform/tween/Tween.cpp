/*
 * Each call on the handle looks its node up afresh, then changes the node's settings or hands the
 * request on to it. The settings calls return a copy of the handle, so that they chain. Nothing is
 * cached between calls, so a tween that ends halfway through a chain turns the rest into no-ops.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenNode.h"

Tween::Tween(TweenNode& node) : _node(node) {}

// An ended node stays in memory until the sweep, so a handle that still points somewhere is not
// enough; the node must be alive too.
TweenNode* Tween::node() const {
    TweenNode* node = _node.get();
    return node && node->alive() ? node : nullptr;
}

template <class Action>
Tween Tween::IfActive(Action action) const {
    if (TweenNode* running = node())
        action(*running);
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return IfActive([&](TweenNode& node) { node.settings.ease = ease; });
}

Tween Tween::Eased(AnimationCurve curve) const {
    // The division never meets a zero duration, as TweenNode::Progress answers 1 for one without
    // calling the function.
    return Eased([curve = std::move(curve)](float time, float duration) { return curve.Evaluate(time / duration); });
}

Tween Tween::Eased(EaseFunction function) const {
    return IfActive([&](TweenNode& node) { node.settings.ease = std::move(function); });
}

Tween Tween::Delayed(float seconds) const {
    return IfActive([&](TweenNode& node) { node.settings.delay = std::max(0.0f, seconds); });
}

Tween Tween::Looped(int passes) const {
    // Any negative count means endless, and 0 becomes 1.
    return IfActive([&](TweenNode& node) { node.settings.passes = passes < 0 ? Endless : std::max(1, passes); });
}

Tween Tween::Yoyo(int passes) const {
    // With 2 passes it goes out and back, and ends on its start pose.
    return Looped(passes).IfActive([](TweenNode& node) { node.settings.yoyo = true; });
}

Tween Tween::InRealTime() const {
    return IfActive([](TweenNode& node) { node.settings.realTime = true; });
}

Tween Tween::Ambient() const {
    return IfActive([](TweenNode& node) { node.settings.ambient = true; });
}

Tween Tween::Paused() const {
    return IfActive([](TweenNode& node) { node.settings.paused = true; });
}

Tween Tween::OwnedBy(Lifetime owner) const {
    return IfActive([&](TweenNode& node) { node.settings.owner = owner; });
}

Tween Tween::OnComplete(Callback callback) const {
    return IfActive([&](TweenNode& node) { node.Listen(node.completed, std::move(callback)); });
}

Tween Tween::OnKill(Callback callback) const {
    return IfActive([&](TweenNode& node) { node.Listen(node.killed, std::move(callback)); });
}

void Tween::Play() const {
    IfActive([](TweenNode& node) { node.settings.paused = false; });
}

void Tween::Seek(float seconds) const {
    IfActive([&](TweenNode& node) { node.Seek(seconds); });
}

void Tween::Kill() const {
    IfActive([](TweenNode& node) { node.Kill(); });
}

void Tween::Complete() const {
    IfActive([](TweenNode& node) { node.Complete(); });
}

float Tween::duration() const {
    // An endless tween answers infinity.
    return active() ? static_cast<float>(node()->totalDuration()) : 0;
}
