/*
 * Runs main-thread work at once and holds other threads' work under a lock until the main thread
 * collects it.
 */
#include "platform/ecs/MainThreadDispatcher.h"

#include "platform/core/ErrorBoundary.h"

namespace ecs {

void MainThreadDispatcher::Queue(std::function<void()> action) {
    if (std::this_thread::get_id() == _mainThread)
        return action();
    const std::scoped_lock guard(_lock);
    _pending.push_back(std::move(action));
}

void MainThreadDispatcher::Run() {
    if (std::this_thread::get_id() != _mainThread)
        return;
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock guard(_lock);
        // Swapped out so that actions run without the lock; what other threads queue meanwhile
        // waits for the next run.
        actions.swap(_pending);
    }
    for (const auto& action : actions)
        ErrorBoundary::Run(action);
}

} // namespace ecs
