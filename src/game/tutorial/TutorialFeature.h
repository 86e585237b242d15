#pragma once

#include "model/Feature.h"

namespace Plyfold {

/// Shows the next fold during the first levels, and remembers when those are over.
class TutorialFeature final : public Feature {
public:
    explicit TutorialFeature(Contexts& contexts);
};

} // namespace Plyfold
