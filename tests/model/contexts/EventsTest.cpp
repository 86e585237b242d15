/*
 * Checks how component changes reach listeners and how one-frame components are taken off again.
 * Changes are collected as they happen and delivered when the event systems execute, so a test
 * sets up entities, runs a pass and compares a shared log. Each Ear writes what it hears to that
 * log and can run an action on its first call, which lets tests alter listeners and entities in
 * the middle of a pass. The cleanup tests do the same with GameCleanupSystems and a reactive
 * system that records removals.
 */
#include "model/System.h"
#include "model/contexts/ContextsFixture.h"
#include "model/generated/SystemGroups.h"
#include "platform/core/Error.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes what it hears to a shared log.
struct Ear final : Tracked,
                   IPriceListener,
                   IAnySkinCostListener,
                   IAnyLevelCompleteListener,
                   IAnyLevelCompleteRemovedListener,
                   IAnyPlyfoldCompleteListener,
                   IAnyCurrentLevelListener,
                   IAnyCurrentLevelRemovedListener,
                   IChallengeStateRemovedListener,
                   ITopModalRemovedListener,
                   IGameDestroyedListener,
                   IAnyVibrationEnabledListener,
                   IAnyAllServicesInitializedListener,
                   IAnyAppInitializedListener {
    explicit Ear(std::vector<std::string>& log, std::string name = "") : log(log), name(std::move(name)) {}

    // Logs first, so the ear's own entry precedes whatever its action causes. The action is taken
    // out of onFirstCall before it runs; if it leads back to this ear, as a nested pass does, it
    // is not run a second time.
    void Note(const std::string& text) {
        log.push_back(name + text);
        if (const auto action = std::exchange(onFirstCall, nullptr))
            action();
    }

    void OnPrice(GameEntity, int value) override { Note(fmt::format("price {}", value)); }
    void OnAnySkinCost(GameEntity, const std::string& type, int) override { Note(type); }
    void OnAnyLevelComplete(GameEntity) override { Note("level"); }
    // Tells whether the holder still exists at delivery, since a removal can be heard after the
    // holder was destroyed.
    void OnAnyLevelCompleteRemoved(GameEntity entity) override { Note(entity.isEnabled() ? "cleared" : "gone"); }
    void OnAnyPlyfoldComplete(GameEntity) override { Note("dish"); }
    void OnAnyCurrentLevel(GameEntity, int value) override { Note(fmt::format("level {}", value)); }
    void OnAnyCurrentLevelRemoved(GameEntity) override { Note("no level"); }
    void OnChallengeStateRemoved(GameEntity) override { Note("challenge over"); }
    void OnTopModalRemoved(GameEntity) override { Note("covered"); }
    void OnDestroyed(GameEntity) override { Note("destroyed"); }
    void OnAnyVibrationEnabled(AppEntity) override { Note("vibration"); }
    void OnAnyAllServicesInitialized(AppEntity) override { Note("services"); }
    void OnAnyAppInitialized(AppEntity) override { Note("app"); }

    // A reference, so the log has to outlive the ear.
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onFirstCall;
};

class EventsTest : public ContextsFixture {
protected:
    /// A new entity on which `ear` listens to skin costs.
    GameEntity Carrier(Ear& ear) {
        GameEntity carrier = game.CreateEntity();
        carrier.AddAnySkinCostListener(ear);
        return carrier;
    }

    GameEntity Cost(const std::string& type) {
        GameEntity entity = game.CreateEntity();
        entity.AddSkinCost(type, 1);
        return entity;
    }

    // Runs one pass and empties the log, so the next call returns only later entries. If Execute
    // throws, the log is left as it is and its entries appear in the next result.
    std::vector<std::string> Dispatch() {
        events.Execute();
        return std::exchange(log, {});
    }

    GameEventSystems events{contexts};
    // Declared before the ears, which keep a reference to it.
    std::vector<std::string> log;
    Ear ear{log}, a{log, "a:"}, b{log, "b:"}, c{log, "c:"};
};

} // namespace

TEST_F(EventsTest, AreHeardInTheGroupsOrderWithTheLatestValues) {
    GameEntity entity = Priced(1);
    // Only marks the entity. It stays alive, so its listeners can still be served.
    entity.isDestroyed(true);
    entity.isTopModal(true);
    entity.isTopModal(false);
    Cost("cost");
    game.isPlyfoldComplete(true);
    game.isLevelComplete(true);
    // The pass reads values at delivery: 1 became 2 before it, so price is heard once, as 2. The
    // entity priced 3 has no listener of its own and is not heard, because OnPrice is tied to the
    // entity that carries the listener.
    entity.ReplacePrice(2);
    Priced(3);

    // Listeners added after the changes still hear them, as the lists are read during the pass.
    entity.AddGameDestroyedListener(ear);
    entity.AddTopModalRemovedListener(ear);
    entity.AddAnySkinCostListener(ear);
    entity.AddAnyPlyfoldCompleteListener(ear);
    entity.AddPriceListener(ear);
    entity.AddAnyLevelCompleteListener(ear);
    // The order is that of the event group and not that in which the changes were made. The second
    // pass is empty because the first used up what was collected.
    EXPECT_THAT(Dispatch(), ElementsAre("level", "price 2", "dish", "cost", "covered", "destroyed"));
    EXPECT_THAT(Dispatch(), IsEmpty());
}

TEST_F(EventsTest, TheStartUpGatesAreHeardAfterTheOtherAppEvents) {
    AppEventSystems appEvents(contexts);
    AppEntity carrier = app.CreateEntity();
    carrier.AddAnyAppInitializedListener(ear);
    carrier.AddAnyAllServicesInitializedListener(ear);
    carrier.AddAnyVibrationEnabledListener(ear);
    // Set in an order that differs from the expected one, so that the log can only follow the
    // group: the app gate comes last although it was set first.
    app.isAppInitialized(true);
    app.areAllServicesInitialized(true);
    app.isVibrationEnabled(true);
    appEvents.Execute();
    EXPECT_THAT(log, ElementsAre("vibration", "services", "app"));
}

TEST_F(EventsTest, ARemovalIsHeardForADestroyedHolder) {
    GameEntity carrier = game.CreateEntity();
    carrier.AddAnyLevelCompleteListener(ear);
    carrier.AddAnyLevelCompleteRemovedListener(ear);
    game.isLevelComplete(true);
    // Clearing the flag destroys its holder before the pass. The addition is no longer true and
    // goes unheard; the removal is delivered with a handle that is not enabled, hence gone.
    game.isLevelComplete(false);
    EXPECT_THAT(Dispatch(), ElementsAre("gone"));
}

TEST_F(EventsTest, AReplaceIsNoRemovalAndADestroyedEntityTakesItsOwnListenersWithIt) {
    GameEntity carrier = game.CreateEntity();
    carrier.AddAnyCurrentLevelListener(ear);
    carrier.AddAnyCurrentLevelRemovedListener(ear);
    GameEntity challenge = game.CreateEntity();
    challenge.AddChallengeState(ChallengeState::Available);
    challenge.AddChallengeStateRemovedListener(ear);
    game.SetCurrentLevel(1);
    // Setting 1 and replacing it by 2 gives one event with 2 and no removal.
    game.ReplaceCurrentLevel(2);
    challenge.ReplaceChallengeState(ChallengeState::Failed);
    EXPECT_THAT(Dispatch(), ElementsAre("level 2"));

    // The listener sits on the entity that dies, so the end of the challenge state is not heard.
    // The level's removal is, because its listener sits on carrier, which lives on.
    challenge.Destroy();
    game.RemoveCurrentLevel();
    EXPECT_THAT(Dispatch(), ElementsAre("no level"));
}

TEST_F(EventsTest, ListenersCountByRegistration) {
    GameEntity carrier = Carrier(a);
    // The same listener registered twice is called twice per event.
    carrier.AddAnySkinCostListener(a);
    Cost("x");
    EXPECT_THAT(Dispatch(), ElementsAre("a:x", "a:x"));

    // Takes off one of the two registrations. Removing b, which was never registered here, has no
    // effect and does not throw.
    carrier.RemoveAnySkinCostListener(a);
    carrier.RemoveAnySkinCostListener(b);
    Cost("y");
    EXPECT_THAT(Dispatch(), ElementsAre("a:y"));

    // With false, the component stays even though its list is now empty. The next call drops the
    // empty component, and the one after that throws because nothing is left to remove from.
    carrier.RemoveAnySkinCostListener(a, false);
    EXPECT_TRUE(carrier.hasAnySkinCostListener());
    carrier.RemoveAnySkinCostListener(a);
    EXPECT_THROW(carrier.RemoveAnySkinCostListener(a), Error);
}

TEST_F(EventsTest, EachListIsCopiedWhenItsTurnComes) {
    GameEntity served = Carrier(a), waiting = Carrier(c);
    served.AddAnySkinCostListener(b);
    Ear joined(log, "joined:"), created(log, "created:");
    // All of this happens while served is being called for x. Its list was already copied, so b
    // still hears x, but the list of waiting is copied later and has joined in place of c. The new
    // carrier was not among those gathered for x and is first served for y. The cost z arises
    // during the pass and waits for the next one.
    a.onFirstCall = [&] {
        served.RemoveAnySkinCostListener(b);
        waiting.AddAnySkinCostListener(joined);
        waiting.RemoveAnySkinCostListener(c);
        Carrier(created);
        Cost("z");
    };
    Cost("x");
    Cost("y");
    EXPECT_THAT(Dispatch(), ElementsAre("a:x", "b:x", "joined:x", "a:y", "joined:y", "created:y"));
    EXPECT_THAT(Dispatch(), ElementsAre("a:z", "joined:z", "created:z"));
}

TEST_F(EventsTest, WhatAListenerTakesAwayIsSkipped) {
    auto mortal = std::make_unique<Ear>(log, "mortal:");
    // Puts mortal right behind a in the same list, so it is destroyed after that list was copied
    // but before its own call.
    Carrier(a).AddAnySkinCostListener(*mortal);
    const GameEntity stripped = Carrier(b), doomed = Carrier(b);
    Carrier(c);
    const GameEntity current = Cost("current"), removed = Cost("removed"), destroyed = Cost("destroyed");
    Cost("kept");
    // Takes away, during the first call, a listener object, a listener component, a carrier and
    // three costs. Delivery of current is already under way, so c still hears it although its
    // entity is gone; removed and destroyed have not had their turn and are skipped.
    a.onFirstCall = [&] {
        mortal.reset();
        stripped.RemoveAnySkinCostListener();
        doomed.Destroy();
        current.Destroy();
        removed.RemoveSkinCost();
        destroyed.Destroy();
    };
    EXPECT_THAT(Dispatch(), ElementsAre("a:current", "c:current", "a:kept", "c:kept"));
}

TEST_F(EventsTest, AnEntityThatLosesItsOwnListenersBeforeItsTurnIsSkipped) {
    const GameEntities entities{Priced(1), Priced(2), Priced(3)};
    for (GameEntity entity : entities)
        entity.AddPriceListener(ear);
    // Runs during the call for price 1. The second entity was collected already, but its listeners
    // are looked up at its turn and are gone by then.
    ear.onFirstCall = [&] { entities[1].RemovePriceListener(ear); };
    EXPECT_THAT(Dispatch(), ElementsAre("price 1", "price 3"));
}

TEST_F(EventsTest, AListenerMayRunTheEventsAgain) {
    Carrier(a).AddAnySkinCostListener(b);
    Carrier(c);
    // The nested pass delivers inner to all three ears before the outer pass goes on to b and c.
    // The outer pass must therefore keep its own state apart from that of the inner one.
    a.onFirstCall = [&] {
        Cost("inner");
        events.Execute();
    };
    Cost("outer");
    EXPECT_THAT(Dispatch(), ElementsAre("a:outer", "a:inner", "b:inner", "c:inner", "b:outer", "c:outer"));
}

TEST_F(EventsTest, AListenerThatThrowsEndsThatRunOnly) {
    Carrier(a);
    // Throws after a:x has been logged. The rest of that run is dropped, so lost is never heard,
    // yet y is delivered normally by the next run. That result also contains the a:x left in the
    // log.
    a.onFirstCall = [] { Fail("planted"); };
    Cost("x");
    Cost("lost");
    EXPECT_THROW(events.Execute(), Error);
    Cost("y");
    EXPECT_THAT(Dispatch(), ElementsAre("a:x", "a:y"));
}

TEST_F(EventsTest, CleanupEndsRequestsAndMarksButNotWhatIsMarked) {
    GameCleanupSystems cleanup(contexts);
    GameEntity lasting = Priced(1), closing = Priced(2);
    lasting.isSqueeze(true);
    // Lasting carries marks that are merely taken off: after cleanup it is still there, without
    // them.
    lasting.AddKeySourcePosition({1, 2});
    // Closing has several marks at once, so cleanup must cope with an entity that more than one of
    // its steps may claim.
    closing.doIdleAreaCollect(true);
    closing.isDestroyed(true);
    closing.isUndoFold(true);
    game.CreateEntity().isUndoFold(true);
    game.isPerfectStack(true);

    // Execute leaves all four entities alone: lasting, closing, the undo request and the holder of
    // the perfect stack flag. The work is done in Cleanup, after which lasting alone remains.
    cleanup.Execute();
    EXPECT_EQ(game.count(), 4);
    cleanup.Cleanup();
    EXPECT_THAT(game.GetEntities(), ElementsAre(lasting));
    EXPECT_FALSE(lasting.isSqueeze() || lasting.hasKeySourcePosition());
}

namespace {

/// Notes, in the order of their cleanup, which of the one-frame components were taken off.
class CleanupWitness final : public GameReactiveSystem {
public:
    explicit CleanupWitness(Contexts& contexts)
        : ReactiveSystem(contexts,
                         {GameMatcher::CleanupStack.Removed(), GameMatcher::ChallengeUnlock.Removed(),
                          GameMatcher::Destroyed.Removed(), GameMatcher::DisableTapText.Removed(),
                          GameMatcher::IdleAreaCollect.Removed(), GameMatcher::IdleBuyStructureUpgrade.Removed(),
                          GameMatcher::IdleCloseWorld.Removed(), GameMatcher::IdleGainExperience.Removed(),
                          GameMatcher::IdleOpenWorld.Removed(), GameMatcher::IdleStructureCollect.Removed(),
                          GameMatcher::IdleStructureUpgrade.Removed(), GameMatcher::KeySourcePosition.Removed(),
                          GameMatcher::LockStack.Removed(), GameMatcher::PerfectStack.Removed(),
                          GameMatcher::SkinInitializing.Removed(), GameMatcher::SpawnStackBlock.Removed(),
                          GameMatcher::Squeeze.Removed(), GameMatcher::StartFlyingParticles.Removed(),
                          GameMatcher::UndoFold.Removed()}) {}

    using ecs::ReactiveSystem<GameEntity>::Execute;
    // Keyed by handle, which still works as a key after the entity has been destroyed.
    std::map<GameEntity, std::string> names;
    std::vector<std::string> heard;

private:
    // An override of this name would hide the inherited Execute without arguments, which the test
    // calls; the using declaration above keeps it reachable. The entities come in the order in
    // which their components were removed, and one without an entry in names makes at throw.
    void Execute(const GameEntities& entities) override {
        for (const GameEntity& entity : entities)
            heard.push_back(names.at(entity));
    }
};

} // namespace

TEST_F(EventsTest, CleanupFollowsItsOwnOrderAndNotTheAlphabet) {
    // Made before the marks are set and removed, so that its collector is there to notice the
    // removals.
    CleanupWitness witness(contexts);
    GameCleanupSystems cleanup(contexts);
    // Applied in alphabetical order apart from the first two, so the expected sequence cannot
    // result from the order of creation.
    const std::vector<std::pair<std::string, std::function<void(GameEntity)>>> marks{
        {"ChallengeUnlock", [](GameEntity entity) { entity.isChallengeUnlock(true); }},
        {"CleanupStack", [](GameEntity entity) { entity.isCleanupStack(true); }},
        {"Destroyed", [](GameEntity entity) { entity.isDestroyed(true); }},
        {"DisableTapText", [](GameEntity entity) { entity.isDisableTapText(true); }},
        {"IdleAreaCollect", [](GameEntity entity) { entity.doIdleAreaCollect(true); }},
        {"IdleBuyStructureUpgrade", [](GameEntity entity) { entity.doIdleBuyStructureUpgrade(true); }},
        {"IdleCloseWorld", [](GameEntity entity) { entity.isIdleCloseWorld(true); }},
        {"IdleGainExperience", [](GameEntity entity) { entity.AddIdleGainExperience(5); }},
        {"IdleOpenWorld", [](GameEntity entity) { entity.isIdleOpenWorld(true); }},
        {"IdleStructureCollect", [](GameEntity entity) { entity.isIdleStructureCollect(true); }},
        {"IdleStructureUpgrade", [](GameEntity entity) { entity.doIdleStructureUpgrade(true); }},
        {"KeySourcePosition",
         [](GameEntity entity) {
             entity.AddKeySourcePosition({1, 2});
         }},
        {"LockStack", [](GameEntity entity) { entity.isLockStack(true); }},
        {"PerfectStack", [](GameEntity entity) { entity.isPerfectStack(true); }},
        {"SkinInitializing", [](GameEntity entity) { entity.isSkinInitializing(true); }},
        {"SpawnStackBlock", [](GameEntity entity) { entity.isSpawnStackBlock(true); }},
        {"Squeeze", [](GameEntity entity) { entity.isSqueeze(true); }},
        {"StartFlyingParticles",
         [](GameEntity entity) {
             entity.AddStartFlyingParticles(FlyingParticleType::Currency, {3, 4}, 10);
         }},
        {"UndoFold", [](GameEntity entity) { entity.isUndoFold(true); }},
    };
    for (const auto& [name, mark] : marks) {
        // Each mark gets an entity to itself, so every entry in heard stands for exactly one
        // component. Its name is stored before cleanup, which may destroy the entity.
        GameEntity entity = game.CreateEntity();
        mark(entity);
        witness.names.emplace(entity, name);
    }

    cleanup.Cleanup();
    witness.Execute();
    EXPECT_THAT(witness.heard,
                ElementsAre("IdleAreaCollect", "StartFlyingParticles", "IdleOpenWorld", "IdleGainExperience",
                            "DisableTapText", "IdleStructureUpgrade", "SkinInitializing", "SpawnStackBlock", "Squeeze",
                            "PerfectStack", "ChallengeUnlock", "Destroyed", "IdleBuyStructureUpgrade", "UndoFold",
                            "KeySourcePosition", "IdleCloseWorld", "CleanupStack", "IdleStructureCollect",
                            "LockStack"));
    // Of the 19 entities, 11 were destroyed along with their mark; the other 8 only lost the
    // component.
    EXPECT_EQ(game.count(), 8);
}
