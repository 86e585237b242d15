#pragma once

#include "platform/core/Global.h"
#include "platform/vendors/Inbox.h"

/// Links that open the game. They come from the command line or the driver, and wait until the game listens.
class DeepLinkClient {
public:
    static DeepLinkClient& Instance() { return Global<DeepLinkClient>(); }

    /// Raised with the URL of each link.
    Signal<const std::string&>& linkReceived() { return _links.received; }

    /// For the host.
    void Deliver(std::string url) { _links.Put(std::move(url)); }
    void Update() { _links.DeliverNext(); }

private:
    Inbox<std::string> _links;
};
