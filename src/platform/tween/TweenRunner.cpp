#include "platform/tween/TweenRunner.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"

TweenRunner& TweenRunner::Instance() {
    return Global<TweenRunner>();
}

Tween TweenRunner::Start(std::unique_ptr<TweenNode> node) {
    return Tween(*_nodes.emplace_back(std::move(node)));
}

std::unique_ptr<TweenNode> TweenRunner::Release(const TweenNode& node) {
    const auto found = std::find_if(_nodes.rbegin(), _nodes.rend(), [&](auto& held) { return held.get() == &node; });
    return found == _nodes.rend() ? nullptr : std::move(*found);
}

void TweenRunner::Update() {
    const Time& time = Time::Instance();
    // Tweens that a callback makes wait for the next frame.
    for (size_t i = 0, count = _nodes.size(); i < count; ++i) {
        TweenNode* node = _nodes[i].get();
        if (!node || !node->alive() || node->settings.paused)
            continue;
        const TweenNode::Settings& settings = node->settings;
        // An ambient tween goes on writing between its steps, so that a rival on its property does not take over.
        const float seconds = settings.ambient
                                  ? (settings.realTime ? time.ambientUnscaledDeltaTime : time.ambientDeltaTime)
                                  : (settings.realTime ? time.unscaledDeltaTime : time.deltaTime);
        if (!ErrorBoundary::Run([&] { node->Advance(seconds); }))
            node->Kill();
    }
    Sweep();
}

void TweenRunner::Sweep() {
    // By position, as what a callback captured may start a tween while it is destroyed.
    for (size_t i = 0; i < _nodes.size(); ++i)
        if (_nodes[i] && !_nodes[i]->alive())
            std::exchange(_nodes[i], nullptr).reset();
    std::erase(_nodes, nullptr);
}

void TweenRunner::KillAll(Lifetime lifetime) {
    for (size_t i = 0, count = _nodes.size(); i < count; ++i)
        if (_nodes[i] && _nodes[i]->BelongsTo(lifetime))
            _nodes[i]->Kill();
}

int TweenRunner::activeCount() const {
    return static_cast<int>(std::ranges::count_if(_nodes, [](const auto& node) { return node && node->alive(); }));
}
