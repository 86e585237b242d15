#pragma once

#include "platform/core/Global.h"
#include "platform/vendors/Inbox.h"
#include "platform/vendors/PushMessage.h"

/// Push messages. They come from the driver, and wait until the game listens.
class PushClient {
public:
    static PushClient& Instance() { return Global<PushClient>(); }

    Signal<const std::string&>& tokenReceived() { return _tokens.received; }
    Signal<const PushMessage&>& messageReceived() { return _messages.received; }

    /// Switching it on registers the device, and its token follows.
    void SetTokenRegistrationEnabled(bool enabled);

    /// For the host: `json` is the message's data, as an object, or an object with that as its "data". Returns false
    /// when it is neither.
    bool DeliverJson(std::string_view json);
    void Update();

private:
    Inbox<std::string> _tokens;
    Inbox<PushMessage> _messages;
};
