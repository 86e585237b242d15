/*
 * Pins down how entities, their handles and the unique components of a context behave, including
 * on misuse. A handle may outlive its entity and even its context: queries then answer false,
 * while reading or changing a component throws. Context-level calls such as SetCurrency manage a
 * holder entity behind the scenes, and hooks run within the change that triggers them. The tests
 * at the end fix the order of component slots and of the contexts in the hub.
 */
#include "model/contexts/ContextsFixture.h"
#include "platform/core/Error.h"

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using EntityTest = ContextsFixture;

TEST_F(EntityTest, MisuseThrowsAndChangesNothing) {
    GameEntity entity = Priced(1);
    EXPECT_THROW(entity.AddPrice(2), Error);
    EXPECT_THROW(entity.asset(), Error);
    EXPECT_THROW(entity.RemoveAsset(), Error);
    EXPECT_EQ(entity.price().Value, 1);

    entity.Destroy();
    // Once the entity is destroyed, changes throw but the has and is queries still answer. A
    // default-made handle never had an entity, so there even a query throws.
    EXPECT_THROW(entity.AddPrice(2), Error);
    EXPECT_THROW(entity.ReplacePrice(2), Error);
    EXPECT_THROW(entity.isModal(true), Error);
    EXPECT_THROW(entity.Destroy(), Error);
    EXPECT_FALSE(entity.hasPrice() || entity.isModal() || entity.isEnabled());
    EXPECT_THROW(GameEntity().hasPrice(), Error);
}

TEST_F(EntityTest, AHandleNeverComesToMeanAnotherEntity) {
    GameEntity first = Priced(1);
    first.Destroy();
    // Takes index 1 and dies at once, so the third entity gets index 2. Indices go on counting,
    // which keeps the first handle from matching a later entity.
    Priced(2).Destroy();
    GameEntity third = game.CreateEntity();

    EXPECT_EQ(first.creationIndex(), 0);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_EQ(third.creationIndex(), 2);
    EXPECT_FALSE(third.hasPrice());
    EXPECT_THAT(game.GetEntities(), ElementsAre(third));
}

TEST_F(EntityTest, HandlesOutliveTheirContext) {
    // Uses the shared hub and not the fixture's own, as it is the shared one that RestartProcess
    // renews.
    GameEntity survivor = Contexts::sharedInstance().game.SetCurrency(5);
    RestartProcess();
    EXPECT_FALSE(survivor.isEnabled() || survivor.hasCurrency());
    EXPECT_THROW(survivor.currency(), Error);
    EXPECT_FALSE(Contexts::sharedInstance().game.hasCurrency());
}

TEST_F(EntityTest, WhatARecordHoldsIsReleasedAndMayUseTheContextAsItGoes) {
    AppEntity other = app.CreateEntity();
    AppEntity holder = app.CreateEntity();
    // A shared_ptr runs its deleter even for a null pointer. The callback owns it, so destroying
    // holder releases the callback and, in the middle of that, destroys other. The context must
    // cope with such a nested change.
    holder.AddPostServicesInitializedCallback(
        [held = std::shared_ptr<void>(nullptr, [&](void*) { other.Destroy(); })] {});

    holder.Destroy();
    EXPECT_EQ(app.count(), 0);
}

TEST_F(EntityTest, AUniqueComponentHasOneHolderThatGoesWithIt) {
    EXPECT_THROW(game.currency(), Error);
    EXPECT_THROW(game.RemoveCurrency(), Error);
    // Replace creates the holder when there is none and afterwards updates that same entity,
    // whereas Set refuses a second time.
    game.ReplaceCurrency(1);
    GameEntity holder = game.currencyEntity();
    game.ReplaceCurrency(2);
    EXPECT_EQ(holder.currency().Value, 2);
    EXPECT_THAT(
        [&] { game.SetCurrency(3); },
        ThrowsMessage<Error>(StrEq("Could not set Currency!\nGame already has an entity with CurrencyComponent!\n"
                                   "You should check if the context already has a currencyEntity before "
                                   "setting it or use context.ReplaceCurrency().")));
    EXPECT_EQ(game.count(), 1);

    // Adding through an entity bypasses the uniqueness check. With two holders the context can no
    // longer answer and throws until one gives up its component.
    game.CreateEntity().AddCurrency(4);
    EXPECT_THROW(game.hasCurrency(), Error);
    // Removing through the entity leaves holder alive without currency; removing through the
    // context destroys the other holder altogether.
    holder.RemoveCurrency();
    game.RemoveCurrency();
    EXPECT_THAT(game.GetEntities(), ElementsAre(holder));

    // Setting the flag twice still makes one holder, and clearing it destroys that holder.
    app.areAdsDisabled(true);
    app.areAdsDisabled(true);
    EXPECT_EQ(app.count(), 1);
    app.areAdsDisabled(false);
    EXPECT_EQ(app.count(), 0);
}

TEST_F(EntityTest, HooksRunAtOnceAndEndWithTheirOwner) {
    Scope owner;
    std::vector<std::string> heard;
    // Runs inside CreateEntity, before Priced adds the price, so the hook below can already read
    // the tag.
    game.OnEntityCreated(owner, [](GameEntity entity) { entity.AddGameTag("Plyfold"); });
    game.OnComponentAdded<PriceComponent>(owner, [&](GameEntity entity, const PriceComponent& price) {
        heard.push_back(fmt::format("{} added {}", entity.gameTag().Value, price.Value));
    });
    // Receives the old record while the entity already holds the new one, which is why both values
    // can be noted.
    game.OnComponentReplaced<PriceComponent>(owner, [&](GameEntity entity, const PriceComponent& previous) {
        heard.push_back(fmt::format("{} became {}", previous.Value, entity.price().Value));
    });

    Priced(1).ReplacePrice(2);
    owner.Reset();
    EXPECT_FALSE(Priced(3).hasGameTag());
    EXPECT_THAT(heard, ElementsAre("Plyfold added 1", "1 became 2"));
}

TEST_F(EntityTest, AShortcutFailsWithoutItsObject) {
    // A shortcut throws both when its component is absent and when the component holds null.
    EXPECT_THROW(contexts.config.level(), Error);
    contexts.config.SetLevelConfig(nullptr);
    EXPECT_THROW(contexts.config.level(), Error);
}

// Slots go by record name without case, and a few are pinned after another. Only the order is checked, so that adding
// a component touches nothing here.
TEST(SlotsTest, FollowRecordNamesWithoutCaseAndThePinnedPlaces) {
    // Record names carry the suffix seen in CurrencyComponent. SceneBuildIndexComponent therefore
    // precedes SceneComponent, b before c, although the bare word Scene would sort first. The same
    // holds for the two pairs above it.
    EXPECT_LT(AppComponentsLookup::AppSystemsAfterEventsBarrier, AppComponentsLookup::AppSystems);
    EXPECT_LT(AppComponentsLookup::RewardedVideoAvailable, AppComponentsLookup::RewardedVideo);
    EXPECT_LT(AppComponentsLookup::SceneBuildIndex, AppComponentsLookup::Scene);
    // A pinned pair: by the slot names alone, R would come after P.
    EXPECT_LT(ConfigComponentsLookup::RemoteConfig, ConfigComponentsLookup::PlyfoldConfig);
    EXPECT_LT(GameComponentsLookup::AnyRecentlyUnlockedIngredientRemovedListener,
              GameComponentsLookup::AnyPlyfoldCompleteListener);
    EXPECT_LT(GameComponentsLookup::GameCanvas, GameComponentsLookup::GameDestroyedListener);
    EXPECT_LT(GameComponentsLookup::RecordStartTime, GameComponentsLookup::PlyfoldComplete);
}

TEST(SlotsTest, TheHubListsItsContextsInTheirOrder) {
    std::vector<std::string_view> names;
    // The hub is made in the loop header so that it lives as long as the pointers the loop walks
    // over.
    for (Contexts contexts; const ecs::ContextBase* context : contexts.allContexts())
        names.push_back(context->name());
    EXPECT_THAT(names, ElementsAre("App", "Audio", "Config", "Game", "GameState", "Input"));
}
