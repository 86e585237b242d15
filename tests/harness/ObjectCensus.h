// The active scene objects counted by where they hang, to say what has grown when a count has. Inactive ones are left
// out: they are the spares of pools (a closed screen, the coins of the last burst), which keep their high-water mark.
#pragma once

#include <map>
#include <string>

struct ObjectCensus {
    /// The objects under each path of up to four names.
    std::map<std::string, int> byPath;
    int total = 0;

    static ObjectCensus Take();

    /// Each path with more objects here than in `was`, and by how many: "Canvas/Popups +12, ...".
    std::string GrowthSince(const ObjectCensus& was) const;
};
