#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ecs {

/// Brings work from other threads to the main one.
class MainThreadDispatcher {
public:
    explicit MainThreadDispatcher(std::thread::id mainThread) : _mainThread(mainThread) {}

    /// On the main thread, runs `action` at once; on any other, keeps it for the next `Run`.
    void Queue(std::function<void()> action);

    /// Runs what was kept, in order; an action that throws is reported, and costs the others nothing. Does nothing on
    /// another thread.
    void Run();

private:
    const std::thread::id _mainThread;
    std::mutex _lock;
    std::vector<std::function<void()>> _pending;
};

} // namespace ecs
