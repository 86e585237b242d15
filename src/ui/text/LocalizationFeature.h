#pragma once

#include "model/Feature.h"

/// Starts in the device's language, looks the region up, and publishes a new `Localization` whenever `Language`
/// changes.
class LocalizationFeature final : public Feature {
public:
    explicit LocalizationFeature(Contexts& contexts);
};
