// The live entities counted by their context and components, to say what has grown when their count has.
#pragma once

#include <map>
#include <string>

struct EntityCensus {
    /// "Game: Asset View" and the like, with how many entities hold just those components.
    std::map<std::string, int> byKind;
    int total = 0;

    static EntityCensus Take();

    /// Each kind with more entities here than in `was`, and by how many.
    std::string GrowthSince(const EntityCensus& was) const;
};
