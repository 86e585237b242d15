#pragma once

// Games add their handlers to these two, behind the system that reports all that arrives.

#include "model/Feature.h"

/// Reports and processes deep links.
class DynamicLinkSystems final : public Feature {
public:
    explicit DynamicLinkSystems(Contexts& contexts);
};

/// Reports and processes push messages.
class NotificationSystems final : public Feature {
public:
    explicit NotificationSystems(Contexts& contexts);
};
