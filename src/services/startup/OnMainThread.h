#pragma once

#include "model/Contexts.h"
#include "platform/ecs/MainThreadDispatcher.h"

/// Wraps `action` for a client that may call back on any thread: it runs on the main one, with copies of the arguments,
/// unless `owner` has ended by then.
template <class Action>
auto OnMainThread(AppContext& app, Lifetime owner, Action action) {
    return [dispatcher = app.mainThreadDispatcher().Value, owner, action](const auto&... arguments) {
        dispatcher->Queue(Guarded(owner, [=] { action(arguments...); }));
    };
}
