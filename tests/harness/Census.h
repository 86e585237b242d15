// Live things counted by kind, to say what has grown when a count has.
#pragma once

#include <map>
#include <string>

struct Census {
    /// How many there are of each kind.
    std::map<std::string, int> byKind;
    int total = 0;

    /// The live entities, by their context and components: "Game: Asset View" and the like.
    static Census OfEntities();

    /// The active scene objects, by their path of up to four names. Inactive ones are left out: they are the spares
    /// of pools (a closed screen, the coins of the last burst), which keep their high-water mark.
    static Census OfObjects();

    /// Each kind with more here than in `was`, and by how many: "Canvas/Popups +12, ...".
    std::string GrowthSince(const Census& was) const;

private:
    void Count(const std::string& kind) {
        ++byKind[kind];
        ++total;
    }
};
