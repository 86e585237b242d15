/*
 * Shows by tenfold values that a pushed object goes through the second function once and a newly
 * made one does not: 3 comes back as 30, a new one as 7.
 */
#include "platform/ecs/ObjectPool.h"

#include <gmock/gmock.h>

TEST(ObjectPoolTest, GivesBackTheLastPushedAndMakesOneWhenEmpty) {
    ecs::ObjectPool<int> pool([] { return 7; }, [](int& object) { object *= 10; });
    for (int object : {1, 2, 3})
        pool.Push(object);
    EXPECT_EQ(pool.Get(), 30);
    EXPECT_THAT(pool.Drain(), testing::ElementsAre(10, 20));
    EXPECT_EQ(pool.Get(), 7);
}
