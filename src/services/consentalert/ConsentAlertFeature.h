#pragma once

#include "model/Feature.h"

/// Stands between the two gates of start-up: when the first has opened, it lets the outside services start.
class ConsentAlertFeature final : public Feature {
public:
    explicit ConsentAlertFeature(Contexts& contexts);
};
