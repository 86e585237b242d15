#pragma once

#include "model/System.h"
#include "platform/ecs/MainThreadDispatcher.h"

/// Offers the `MainThreadDispatcher`, and runs what other threads have queued there in each frame that is not paused.
class QueueOnMainThreadSystem final : public System {
public:
    QueueOnMainThreadSystem(Contexts& contexts, std::thread::id mainThread)
        : System(contexts), _dispatcher(std::make_shared<ecs::MainThreadDispatcher>(mainThread)) {}

    void Initialize() override { _app.SetMainThreadDispatcher(_dispatcher); }
    void TearDown() override { _app.RemoveMainThreadDispatcher(); }

    void Execute() override {
        if (!_app.isAppPaused())
            _dispatcher->Run();
    }

private:
    std::shared_ptr<ecs::MainThreadDispatcher> _dispatcher;
};
