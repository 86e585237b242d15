#pragma once

#include "model/Feature.h"

namespace Plyfold {

/// The levels in which the player drops sliding slices onto a tower.
class StackingFeature final : public Feature {
public:
    explicit StackingFeature(Contexts& contexts);
};

} // namespace Plyfold
