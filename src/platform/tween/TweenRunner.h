#pragma once

#include "platform/tween/TweenNode.h"

#include <memory>
#include <vector>

/// Owns the tweens that are in no sequence, and advances them, the oldest first. Only this folder includes it.
class TweenRunner {
public:
    static TweenRunner& Instance();

    Tween Start(std::unique_ptr<TweenNode> node);
    /// Hands `node` over to a sequence; null when the runner does not have it.
    std::unique_ptr<TweenNode> Release(const TweenNode& node);

    void Update();
    void KillAll(Lifetime lifetime);
    int activeCount() const;

private:
    void Sweep();

    /// A released node leaves a null until the next sweep, so that positions hold while callbacks run.
    std::vector<std::unique_ptr<TweenNode>> _nodes;
};
