/*
 * Works out a drop from boxes and heights alone and keeps no state.
 */
#include "game/stacking/StackingRules.h"

#include <algorithm>

namespace Plyfold::StackingRules {

int32_t TargetHeight(std::span<const int> heights, int32_t ordinal) {
    // With heights {5, 8, 12}, ordinal 7 is cut to index 2 and gives 12.
    return heights.empty() ? 0 : heights[std::min(static_cast<size_t>(ordinal), heights.size() - 1)];
}

Vector3 SlideDirection(int32_t height) {
    return height % 2 != 0 ? Axis::Right : Axis::Back;
}

Landing Judge(const Bounds& block, const Bounds& top, int32_t height, float graceDistance) {
    // Boxes that merely touch share 0 and miss. Overlap makes y 2 units tall, so it is not tested.
    if (const Vector3 shared = Overlap(block, top).size(); shared.x <= 0 || shared.z <= 0)
        return Landing::Miss;
    // Centres at x 0.3 and 0.1 on an odd height give 0.2: Late if the grace is 0.1.
    const float overshoot = glm::dot(block.center() - top.center(), SlideDirection(height));
    if (glm::abs(overshoot) <= graceDistance)
        return Landing::Perfect;
    return overshoot > 0 ? Landing::Late : Landing::Early;
}

Bounds Overlap(const Bounds& block, const Bounds& top) {
    Bounds shared{glm::max(block.min, top.min), glm::min(block.max, top.max)};
    shared.min.y = block.center().y - 1;
    shared.max.y = block.center().y + 1;
    return shared;
}

int32_t StarsAfterMiss(float score) {
    return score > 0.5f ? 2 : 1;
}

} // namespace Plyfold::StackingRules
