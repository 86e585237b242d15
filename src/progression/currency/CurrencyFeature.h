#pragma once

#include "model/Feature.h"

/// The coin balance: saved, raised by pickups, and watched for the total spent.
class CurrencyFeature final : public Feature {
public:
    explicit CurrencyFeature(Contexts& contexts);
};
