#pragma once

#include "model/Feature.h"

/// A level is won by eating its finished dish, a tap a bite.
class EatFeature final : public Feature {
public:
    static constexpr int BitesPerDish = 3;

    explicit EatFeature(Contexts& contexts);
};
