#pragma once

#include "model/Feature.h"

namespace Plyfold {

/// Chooses the one extra button of the level-complete popup, in the frame of the win.
class LevelCompleteButtonFeature final : public Feature {
public:
    explicit LevelCompleteButtonFeature(Contexts& contexts);
};

} // namespace Plyfold
