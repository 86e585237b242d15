#pragma once

#include "model/Feature.h"

/// Decides what a won level pays. The amount stands in `LevelEndCurrency` until the next level starts.
class LevelCurrencyFeature final : public Feature {
public:
    explicit LevelCurrencyFeature(Contexts& contexts);
};
