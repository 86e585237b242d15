#pragma once

#include "app/canvas/ViewGameContextExtension.h"
#include "model/System.h"

/// Puts up the loading overlay when `AsyncLoading` is set. The overlay takes itself down.
class AsyncLoadingSystem final : public AppReactiveSystem {
public:
    explicit AsyncLoadingSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AsyncLoading) {}

private:
    void Execute(const std::vector<AppEntity>&) override {
        // A wait that ends and another that begins between two passes leave the overlay up, and need no second one.
        if (!_overlay || !_overlay.isEnabled() || _overlay.isDestroyed())
            _overlay = ViewGameContextExtension::CreateUnsafeForegroundCanvasView(_game, "AsyncLoading", true);
    }

    GameEntity _overlay;
};
