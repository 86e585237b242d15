#pragma once

#include <cstdint>
#include <map>
#include <vector>

/// Chooses pictures for the levels past the last one. The easiest are left out, and the rest come round in cycles that
/// still rise in difficulty: each cycle is cut into groups, and shuffled only within them, by a seed of its own.
class RepeatCycle {
public:
    struct Shape {
        int32_t pictureCount = 0;
        /// How many of the first pictures never come again.
        int32_t removedLower = 0;
        int32_t shuffleGroups = 0;
    };

    /// The picture of a level number from 0 up. It is the same on every run.
    int32_t PictureOf(int32_t level, Shape shape);

private:
    /// By cycle, from 1.
    std::map<int32_t, std::vector<int32_t>> _shuffledLevelOrder;
};
