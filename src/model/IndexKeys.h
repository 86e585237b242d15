// The keys of the idle game's indices. They wrap around.
#pragma once

#include <cstdint>

/// Distinct while the area is below 65,536.
constexpr int32_t AreaKey(int32_t island, int32_t area) {
    return static_cast<int32_t>((static_cast<uint32_t>(island) << 16) + static_cast<uint32_t>(area));
}

/// Of a structure. Distinct while the area and the item are below 1,024.
constexpr int32_t ItemKey(int32_t island, int32_t area, int32_t item) {
    return static_cast<int32_t>((static_cast<uint32_t>(island) << 20) + (static_cast<uint32_t>(area) << 10) +
                                static_cast<uint32_t>(item));
}
