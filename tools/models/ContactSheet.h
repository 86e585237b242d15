#pragma once

#include "platform/mesh/Picture.h"

#include <optional>

namespace models {

struct SheetOptions {
    int cellPixels = 256;
    int columns = 6;
    /// The turn and the tilt, in degrees, from which models are seen; that of their icons when there is none.
    std::optional<Vector2> view;
    /// Also shows each model from behind, from the side and from above, and an edible one bitten.
    bool allViews = false;
};

/// Pictures of all that the recipes make, side by side. Prints each model's size as it goes.
Picture DrawContactSheet(const std::filesystem::path& assets, const std::vector<std::filesystem::path>& files,
                         const SheetOptions& options);

} // namespace models
