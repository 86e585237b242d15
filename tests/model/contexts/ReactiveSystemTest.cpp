/*
 * Checks which entities a reactive system collects between two runs and hands over as a batch. A
 * recorder is hung into a feature tree, entities are changed, and running the root makes the
 * recorder store the batch it receives. What happened before a recorder was added is not
 * collected, so the order of creating entities and recorders matters in these tests.
 */
#include "model/Feature.h"
#include "model/System.h"
#include "model/contexts/ContextsFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the batches it is given. With no filter set it falls back on the base class, which drops
// entities whose trigger no longer holds.
class BatchRecorder final : public GameReactiveSystem {
public:
    BatchRecorder(Contexts& contexts, std::initializer_list<ecs::Trigger<GameEntity>> triggers)
        : ReactiveSystem(contexts, triggers) {}

    std::vector<GameEntities> batches;
    /// Runs once, at the start of the next batch.
    std::function<void()> interruption;
    /// When set, decides alone which of the collected entities pass.
    std::function<bool(GameEntity)> filter;

private:
    bool Filter(GameEntity entity) override { return filter ? filter(entity) : ReactiveSystem::Filter(entity); }

    void Execute(const GameEntities& entities) override {
        // The action is taken out before it is called, so a nested run of the tree does not call
        // it again. The nested batch is also stored ahead of the current one.
        if (const auto action = std::exchange(interruption, nullptr))
            action();
        batches.push_back(entities);
    }
};

class ReactiveSystemTest : public ContextsFixture {
protected:
    // The returned reference relies on the tree sharing ownership of the recorder. Call this
    // before the changes that are to be seen.
    BatchRecorder& Watch(std::initializer_list<ecs::Trigger<GameEntity>> triggers) {
        const auto recorder = std::make_shared<BatchRecorder>(contexts, triggers);
        root.Add(recorder);
        return *recorder;
    }

    // Destroyed before the base fixture, as a member of the derived class.
    Feature root;
};

} // namespace

TEST_F(ReactiveSystemTest, GetsEachChangedEntityOnceIfItsTriggerStillHolds) {
    const GameEntity replaced = Priced(0), destroyed = Priced(0), untouched = Priced(0);
    BatchRecorder& added = Watch({GameMatcher::Price});
    BatchRecorder& removed = Watch({GameMatcher::Price.Removed()});
    BatchRecorder& either = Watch({GameMatcher::Price.AddedOrRemoved(), GameMatcher::Modal});

    const GameEntity fresh = Priced(1), fleeting = Priced(1);
    replaced.ReplacePrice(0);
    fresh.isModal(true);
    fresh.ReplacePrice(2);
    fleeting.RemovePrice();
    destroyed.Destroy();
    // A write in place raises no event, so this entity appears in no batch.
    untouched.price().Value = 7;
    root.Execute();
    // The flag is already set, so nothing is collected, and the second run adds no batch, not even
    // an empty one.
    fresh.isModal(true);
    root.Execute();

    EXPECT_THAT(added.batches, ElementsAre(ElementsAre(fresh, replaced)));
    // The two replaced entities were collected here as well, but they have a price again and are
    // filtered out.
    EXPECT_THAT(removed.batches, ElementsAre(ElementsAre(fleeting, destroyed)));
    EXPECT_THAT(either.batches, ElementsAre(ElementsAre(fresh, fleeting, replaced, destroyed)));
}

TEST_F(ReactiveSystemTest, AReplaceIsCollectedAsARemovalTooWhichAFilterOfItsOwnMayKeep) {
    const GameEntity replaced = Priced(1), removed = Priced(1), written = Priced(1);
    BatchRecorder& recorder = Watch({GameMatcher::Price.Removed()});
    recorder.filter = [](GameEntity) { return true; };
    replaced.ReplacePrice(1);
    removed.RemovePrice();
    written.price().Value = 2;
    root.Execute();
    EXPECT_THAT(recorder.batches, ElementsAre(ElementsAre(replaced, removed)));
}

TEST_F(ReactiveSystemTest, ADyingEntityNeverJoinsAGroup) {
    GameEntity entity = game.CreateEntity();
    entity.isBought(true);
    entity.AddPrice(1);
    BatchRecorder& recorder =
        Watch({GameMatcher::AllOf(GameMatcher::Price).NoneOf(GameMatcher::Bought).AddedOrRemoved()});
    // The entity is kept out of the group by its bought flag. Taking that flag off before the
    // price must not let it in for a moment, or the recorder would get it.
    entity.Destroy();
    root.Execute();
    EXPECT_THAT(recorder.batches, IsEmpty());
}

TEST_F(ReactiveSystemTest, MayRunTheWholeTreeFromInsideItself) {
    BatchRecorder& recorder = Watch({GameMatcher::Price});
    const GameEntity outer = Priced(1);
    GameEntity inner, late;
    recorder.interruption = [&] {
        inner = Priced(2);
        root.Execute();
        // Created after the nested run, so it waits for the next run instead of joining the batch
        // in progress.
        late = Priced(3);
    };
    root.Execute();
    EXPECT_THAT(recorder.batches, ElementsAre(ElementsAre(inner), ElementsAre(outer)));
    root.Execute();
    EXPECT_THAT(recorder.batches.back(), ElementsAre(late));
}

TEST_F(ReactiveSystemTest, DeactivatingForgetsAndStopsCollecting) {
    BatchRecorder& recorder = Watch({GameMatcher::Price});
    const GameEntity entity = Priced(1);
    // Drops the entity already collected; the one created while inactive is missed too. The first
    // run after activation therefore records nothing.
    root.DeactivateReactiveSystems();
    Priced(2);
    root.ActivateReactiveSystems();
    root.Execute();
    entity.ReplacePrice(3);
    root.Execute();
    EXPECT_THAT(recorder.batches, ElementsAre(ElementsAre(entity)));
}

TEST_F(ReactiveSystemTest, SystemAndContextMayEndInEitherOrder) {
    auto early =
        std::make_unique<BatchRecorder>(contexts, std::initializer_list<ecs::Trigger<GameEntity>>{GameMatcher::Price});
    early.reset();
    EXPECT_NO_THROW(Priced(1));

    // This recorder is a local, so it ends after the restart, whereas the first one ended before
    // its context.
    const BatchRecorder late(Contexts::sharedInstance(), {GameMatcher::Price});
    Contexts::sharedInstance().game.CreateEntity().AddPrice(1);
    EXPECT_NO_THROW(RestartProcess());
}
