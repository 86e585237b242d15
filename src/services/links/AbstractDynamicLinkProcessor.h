#pragma once

#include "model/Contexts.h"
#include "services/links/AbstractKeyedProcessor.h"

/// Base of the handlers of deep links, whose keys are those of the link's query.
class AbstractDynamicLinkProcessor : public AbstractKeyedProcessor {
public:
    /// Executes the present link if it has the keys, and then leaves none for later handlers. A link that comes while
    /// the handler is not ready stays held, as one does until a game listens, for the handler to offer again.
    void Process(Contexts& contexts) {
        if (!Holds(contexts) || !IsReady(contexts))
            return;
        contexts.app.RemoveDynamicLink();
        Execute(contexts);
    }

protected:
    /// Whether the present link has the keys, which then fill `Data`.
    bool Holds(Contexts& contexts) {
        AppContext& app = contexts.app;
        return app.hasDynamicLink() && Accept(HttpUtility::ParseQueryString(HttpUtility::Uri{app.dynamicLink().Value}));
    }

    virtual bool IsReady(Contexts&) const { return true; }
};
