#pragma once

#include "model/Feature.h"

/// Makes the `NotificationService`, and at each session's start reports a change in the player's permission.
class NotificationFeature final : public Feature {
public:
    explicit NotificationFeature(Contexts& contexts);
};
