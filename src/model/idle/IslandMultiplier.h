#pragma once

#include <cstdint>
#include <vector>

class Fields;

/// The factors on the first price of one island's buildings.
struct IslandMultiplier {
    /// By area.
    std::vector<int32_t> Multiplier;

    void Bind(Fields& fields);
};
