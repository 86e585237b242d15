#pragma once

#include "model/Feature.h"

namespace Plyfold {

/// All that the fold game does. The order is behaviour: a feature initializes on what those before it have set up, and
/// hears of a change in the same frame only when it stands after the one that made it.
class GameFeatures final : public Feature {
public:
    explicit GameFeatures(Contexts& contexts);
};

} // namespace Plyfold
