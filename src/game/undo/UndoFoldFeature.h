#pragma once

#include "model/Feature.h"

/// Records every valid fold, and takes the latest back on request.
class UndoFoldFeature final : public Feature {
public:
    explicit UndoFoldFeature(Contexts& contexts);
};
