#pragma once

#include "model/Contexts.h"
#include "platform/vendors/PushMessage.h"
#include "services/links/AbstractKeyedProcessor.h"

/// Base of the handlers of push messages, whose keys are those of the message's data.
class AbstractNotificationDataProcessor : public AbstractKeyedProcessor {
public:
    /// Executes the present message if it has the keys, and then leaves none for later handlers.
    void Process(Contexts& contexts) {
        AppContext& app = contexts.app;
        if (!app.hasFirebaseMessagingMessage() || !Accept(app.firebaseMessagingMessage().Value->Data))
            return;
        app.RemoveFirebaseMessagingMessage();
        Execute(contexts);
    }
};
