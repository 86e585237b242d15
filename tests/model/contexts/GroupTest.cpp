/*
 * Puts entities of the game context through component changes and destruction, then compares what
 * groups and key lookups report. A group or multi-valued lookup is fetched once and has to follow
 * later changes by itself, so tests hold one across the changes and read it again. Expected
 * members are listed in join order, which makes the order of creation and change part of what is
 * checked.
 */
#include "model/contexts/ContextsFixture.h"
#include "model/generated/ContextsExtensions.h"
#include "platform/core/Error.h"

#include <random>

using testing::ElementsAre;

using GroupTest = ContextsFixture;

TEST_F(GroupTest, FollowsItsRuleInJoinOrderThroughRandomChanges) {
    const GameGroup group = game.GetGroup(GameMatcher::AllOf(GameMatcher::Price)
                                              .AnyOf(GameMatcher::Modal, GameMatcher::Pooled)
                                              .NoneOf(GameMatcher::Bought));
    GameEntities entities(20), expected;
    // The fixed seed gives the same sequence on each run, so the step named in a failure can be
    // reached again.
    std::mt19937 random(1);
    for (int step = 0; step < 5000; ++step) {
        // Taken by reference, so that the entity created for an empty or destroyed slot is stored
        // back into it.
        GameEntity& entity = entities[random() % entities.size()];
        if (!entity.isEnabled())
            entity = game.CreateEntity();
        switch (random() % 12) {
        case 0:
            entity.Destroy();
            break;
        case 1:
            entity.isBought(!entity.isBought());
            break;
        case 2:
        case 3:
            entity.isModal(!entity.isModal());
            break;
        case 4:
        case 5:
            entity.isPooled(!entity.isPooled());
            break;
        default:
            entity.ReplacePrice(step);
        }
        // The group's rule restated by hand. A leaver is erased and goes to the back if it
        // returns, while a member whose price is replaced keeps its place.
        if (!entity.hasPrice() || !(entity.isModal() || entity.isPooled()) || entity.isBought())
            std::erase(expected, entity);
        else if (std::ranges::count(expected, entity) == 0)
            expected.push_back(entity);
        ASSERT_EQ(group.GetEntities(), expected) << "step " << step;
    }
}

TEST_F(GroupTest, AWalkSkipsWhoLeftAndDoesNotReachWhoJoined) {
    const GameEntities entities{Priced(0), Priced(1), Priced(2), Priced(3), Priced(4)};
    const GameGroup group = game.GetGroup(GameMatcher::Price);
    std::vector<int> walked;
    for (GameEntity entity : group) {
        walked.push_back(entity.price().Value);
        if (entity == entities[0])
            for (int place : {0, 1, 2, 3})
                entities[place].Destroy();
        // The walk visits two entities, so two of these join. With 0 to 3 destroyed and 4 left,
        // the count is 3. If the walk reached joiners, it would never end.
        Priced(9);
    }
    EXPECT_THAT(walked, ElementsAre(0, 4));
    EXPECT_EQ(group.count(), 3);
}

TEST_F(GroupTest, AnAreaLeavesItsPrimaryIndexWhenFlaggedAndMovesWhenReplaced) {
    GameEntity old = game.CreateEntity();
    old.AddIdleArea(1, 2);
    EXPECT_EQ(ContextsExtensions::GetEntityWithIdleArea(game, 1, 2), old);
    EXPECT_FALSE(game.GetEntityWithIdleArea(2, 1));

    // The flag frees the key 1, 2 for another holder, while the lookup by the first number alone
    // still lists the flagged entity.
    old.isDestroyed(true);
    GameEntity fresh = game.CreateEntity();
    fresh.AddIdleArea(1, 2);
    EXPECT_EQ(game.GetEntityWithIdleArea(1, 2), fresh);
    EXPECT_THAT(game.GetEntitiesWithIdleArea(1).GetEntities(), ElementsAre(old, fresh));

    fresh.ReplaceIdleArea(3, 0);
    EXPECT_FALSE(game.GetEntityWithIdleArea(1, 2));
    EXPECT_EQ(game.GetEntityWithIdleArea(3, 0), fresh);
}

TEST_F(GroupTest, AMultiValuedLookupIsLiveAndKeepsItsOrder) {
    const auto tagged = game.GetEntitiesWithGameTag("Plyfold");
    const GameEntities entities{Priced(0), Priced(1)};
    for (GameEntity entity : entities)
        entity.AddGameTag("Plyfold");
    entities[0].ReplaceGameTag("Plyfold");
    EXPECT_EQ(tagged.GetEntities(), entities);

    // A write in place does not refile the entity: it stays listed under its old tag, and
    // destroying it must still take it off that list.
    entities[1].gameTag().Value = "written in place";
    for (GameEntity entity : tagged)
        entity.Destroy();
    EXPECT_TRUE(tagged.empty());
    game.CreateEntity().AddGameTag("Plyfold");
    EXPECT_EQ(tagged.count(), 1);
}

TEST_F(GroupTest, ASharedPrimaryKeyFailsTheLookupUntilOneHolderIsLeft) {
    const GameEntities entities{Priced(0), Priced(1)};
    for (GameEntity entity : entities)
        entity.AddSkinId("Tomato");
    // Adding the second holder is accepted; the error comes on asking for a single one.
    EXPECT_THROW(game.GetEntityWithSkinId("Tomato"), Error);
    entities[0].Destroy();
    EXPECT_EQ(game.GetEntityWithSkinId("Tomato"), entities[1]);
}

TEST_F(GroupTest, CompositeKeysAreDistinctWithinTheirRangesAndWrapBeyond) {
    std::set<int32_t> areaKeys, itemKeys;
    for (int32_t island : {0, 1, 2, 0x7fff})
        for (int32_t area : {0, 1, 1023}) {
            areaKeys.insert(AreaKey(island, area));
            for (int32_t item : {0, 1, 1023})
                itemKeys.insert(ItemKey(island, area, item));
        }
    EXPECT_EQ(areaKeys.size(), 4u * 3);
    EXPECT_EQ(itemKeys.size(), 4u * 3 * 3);
    // The island starts at bit 16, so 0x8000 lands on the sign bit.
    EXPECT_EQ(AreaKey(0x8000, 0), INT32_MIN);

    GameEntity building = game.CreateEntity();
    building.AddIdleBuilding(1, 0, 5);
    // Area 1024 carries into the island here, so 0, 1024 meets 1, 0. In the lookup by island and
    // area alone, that carry comes at 65536.
    EXPECT_EQ(game.GetEntityWithIdleBuilding(0, 1024, 5), building);
    EXPECT_THAT(game.GetEntitiesWithIdleBuilding(0, 65536).GetEntities(), ElementsAre(building));
}
