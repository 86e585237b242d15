#pragma once

#include "platform/core/Lifetime.h"
#include "platform/web/WebRequest.h"

#include <functional>

/// HTTP and HTTPS, with certificates checked and a time-out on every request. Main thread only.
class WebClient {
public:
    using Callback = std::function<void(const WebAnswer&)>;

    /// Starts a request. `onAnswer` is called exactly once, from a later `Update`, unless `owner` ends first, which
    /// abandons the request.
    static void Send(Lifetime owner, const WebRequest& request, Callback onAnswer);

    /// Blocks until the answer is there, for at most the request's time-out. No callback runs meanwhile.
    static WebAnswer SendAndWait(const WebRequest& request);

    /// Moves the transfers on without blocking, and delivers the finished ones in the order they were sent.
    static void Update();

    /// Blocks until the next `Update` can deliver every request. It makes a run independent of the network's speed.
    static void WaitForRequests();
};
