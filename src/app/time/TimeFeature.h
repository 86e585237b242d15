/*
 * Declares a feature that adds only a constructor to its base.
 */
#pragma once

#include "model/Feature.h"

/// Makes the `TimeService`.
class TimeFeature final : public Feature {
public:
    explicit TimeFeature(Contexts& contexts);
};
