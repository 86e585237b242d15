#pragma once

#include "Step.h"
#include "platform/mesh/Picture.h"

namespace models {

/// What a picture is painted on: a square around the origin.
struct Easel {
    int pixels = 256;
    /// The length of the square's side, in the recipe's units.
    float span = 1;
    /// Whether what leaves the square on one side comes back on the other.
    bool tiles = true;
};

/// Paints the steps under `block`, in order, on a clear picture.
Picture Paint(const Step& block, const Easel& easel);

} // namespace models
