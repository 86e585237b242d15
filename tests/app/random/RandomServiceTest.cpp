/*
 * Pins the exact numbers, strings and orders that given seeds produce. A change in how many
 * samples a call takes, or in what order, shows up here as different values.
 */
#include "app/random/RandomService.h"

#include "app/util/IListExtensions.h"
#include "app/util/ListExtensions.h"
#include "support/ProcessTest.h"

using testing::ElementsAre;

class RandomServiceTest : public ProcessTest {
protected:
    // Negating Lowest itself would overflow, so 1 is added first: -(-2147483648 + 1) = 2147483647.
    static constexpr int32_t Lowest = std::numeric_limits<int32_t>::min(), Highest = -(Lowest + 1);
};

// Saved progress depends on every number in this file.
TEST_F(RandomServiceTest, ASeedAlwaysGivesTheSameSequence) {
    // Each row is a seed, its first number and its thousandth. The sign of 42 makes no difference,
    // and Lowest, which has no positive counterpart in 32 bits, shares the sequence of Highest.
    // Seeds 0 and Highest agree on the first number, so only the later one tells them apart.
    const std::array<int32_t, 3> cases[] = {{0, 1559595546, 1297201354},       {42, 1434747710, 2076300622},
                                            {-42, 1434747710, 2076300622},     {1500000000, 21351662, 1320340020},
                                            {Highest, 1559595546, 1295831522}, {Lowest, 1559595546, 1295831522}};
    for (const auto& [seed, first, thousandth] : cases) {
        RandomService random(seed);
        EXPECT_EQ(random.Int(), first) << seed;
        // One sample for each character: with the Int before it 999 are used, and the next is the
        // thousandth.
        random.String(998);
        EXPECT_EQ(random.Int(), thousandth) << seed;
    }
}

// A ranged Int scales one sample and leaves out the upper bound: 0.668 * 20 - 10 = 3.36, which
// gives 3.
TEST_F(RandomServiceTest, DrawsAreDerivedFromTheSamplesInOrder) {
    // The fractions of seed 42 begin 0.668, 0.141, 0.126.
    EXPECT_EQ(RandomService(42).Int(-10, 10), 3);
    EXPECT_EQ(RandomService(42).Sign(), 1);
    EXPECT_EQ(RandomService(42).String(3), "pIH");
    // The components take the samples in the order x, y, z. The third fraction is nearer 0.1255,
    // so z gives 125.
    EXPECT_EQ(glm::floor(RandomService(42).Vector3({0, 1, 0}, {1000, 1001, 1000})), Vector3(668, 141, 125));
    RandomService wide(42);
    // A range this wide takes two samples, so the Int after it returns the third.
    EXPECT_EQ(wide.Int(Lowest, Highest), 1434747709);
    EXPECT_EQ(wide.Int(), 269548474);

    EXPECT_THROW(wide.Int(-1), Error);
    EXPECT_THROW(wide.Element(std::vector<int>()), Error);
    EXPECT_THROW(RandomService::Game(), Error);
}

TEST_F(RandomServiceTest, ShufflesGiveTheSameOrdersFromTheGameStream) {
    std::vector list{0, 1, 2, 3, 4, 5};
    RandomService::Game(std::make_unique<RandomService>(1));
    // Uses the same stream first, so a sample taken here would change the order expected below.
    IListExtensions::Shuffle(std::span(list).first(1));
    IListExtensions::Shuffle(list);
    EXPECT_THAT(list, ElementsAre(4, 3, 2, 5, 0, 1));

    list = {1, 2, 3, 4, 5, 6, 0};
    RandomService::Game(std::make_unique<RandomService>(1));
    ListExtensions::ShiftRight(list);
    ListExtensions::SplitShuffle(list, 2);
    // The numbers 0 to 2 stay in the first three places and 3 to 6 in the last four: each part is
    // shuffled within itself.
    EXPECT_THAT(list, ElementsAre(2, 0, 1, 4, 5, 6, 3));
}
