#pragma once

#include "model/Feature.h"

/// Keeps the player's lifetime ad revenue, and makes the `PrivacyService`.
class PrivacyFeature final : public Feature {
public:
    explicit PrivacyFeature(Contexts& contexts);
};
