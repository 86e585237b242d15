/*
 * Checks which picture a level shows once all have been seen, asking a fresh RepeatCycle for runs
 * of levels.
 */
#include "game/level/RepeatCycle.h"

#include <gmock/gmock.h>

namespace {

std::vector<int32_t> PicturesOf(int32_t first, int32_t count, RepeatCycle::Shape shape) {
    RepeatCycle cycle;
    std::vector<int32_t> pictures;
    for (int32_t offset = 0; offset < count; ++offset)
        pictures.push_back(cycle.PictureOf(first + offset, shape));
    return pictures;
}

TEST(RepeatCycleTest, EachCycleRisesGroupByGroupInAnOrderOfItsOwn) {
    using testing::ElementsAre, testing::UnorderedElementsAre;
    constexpr RepeatCycle::Shape Shape{.pictureCount = 20, .removedLower = 4, .shuffleGroups = 3};
    EXPECT_THAT(PicturesOf(17, 3, Shape), ElementsAre(17, 18, 19));
    // A cycle has 20 - 4 = 16 pictures, so cycles begin at 20 and 36. Three groups take 16 / 3 = 5
    // each, and picture 19 is left over at the end.
    for (const int32_t start : {20, 36}) {
        EXPECT_THAT(PicturesOf(start, 5, Shape), UnorderedElementsAre(4, 5, 6, 7, 8));
        EXPECT_THAT(PicturesOf(start + 10, 5, Shape), UnorderedElementsAre(14, 15, 16, 17, 18));
        EXPECT_THAT(PicturesOf(start + 15, 1, Shape), ElementsAre(19));
    }
    EXPECT_NE(PicturesOf(20, 16, Shape), PicturesOf(36, 16, Shape));
    // Offset 23 from 20 is level 43.
    EXPECT_EQ(PicturesOf(20, 32, Shape).at(23), PicturesOf(43, 1, Shape).front()) << "whatever was asked before";

    // With no groups or too many, pictures 1 to 3 keep their order.
    for (const int32_t groups : {0, 99})
        EXPECT_THAT(PicturesOf(4, 4, {.pictureCount = 4, .removedLower = 1, .shuffleGroups = groups}),
                    ElementsAre(1, 2, 3, 1));
}

} // namespace
