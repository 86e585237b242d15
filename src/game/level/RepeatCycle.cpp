/*
 * Maps a level number to a picture: the first pass goes in order, and later levels look up a
 * shuffled order that is built once per cycle and kept.
 */
#include "game/level/RepeatCycle.h"

#include "app/util/IListExtensions.h"

#include <numeric>
#include <span>

namespace {

std::vector<int32_t> OrderOfCycle(int32_t cycle, RepeatCycle::Shape shape) {
    std::vector<int32_t> order(shape.pictureCount - shape.removedLower);
    std::iota(order.begin(), order.end(), shape.removedLower);
    RandomService random(cycle);
    // With 83 pictures and 8 groups the size is 10, and a last group of 3 remains. No groups gives
    // size 1, which leaves the order unshuffled.
    const size_t groupSize = shape.shuffleGroups > 0 ? std::max<size_t>(order.size() / shape.shuffleGroups, 1) : 1;
    for (size_t first = 0; first < order.size(); first += groupSize)
        IListExtensions::Shuffle(std::span(order).subspan(first, std::min(groupSize, order.size() - first)), random);
    return order;
}

} // namespace

int32_t RepeatCycle::PictureOf(int32_t level, Shape shape) {
    if (level < shape.pictureCount)
        return level;
    const int32_t length = shape.pictureCount - shape.removedLower;
    Require(length > 0, "No picture is left to repeat for level {}.", level);
    // With 100 pictures, 20 of them removed, level 185 is 85 beyond: cycle 85 / 80 + 1 = 2, place
    // 5.
    const int32_t beyond = level - shape.pictureCount;
    const int32_t cycle = beyond / length + 1;
    std::vector<int32_t>& order = _shuffledLevelOrder[cycle];
    if (order.empty())
        order = OrderOfCycle(cycle, shape);
    return order.at(beyond % length);
}
