/*
 * Boots the skin catalogue without the rest of the game and checks how it loads older or broken
 * saves, unlocks skins, sets the price and keeps its markers up to date. Each test seeds the save
 * or overrides the catalogue first, since both are read during the boot, then changes entities and
 * runs frames for the systems to react. Results are read from the services, the stored settings,
 * the log and the recorded events. The game's name is part of the keys, so "Test.Skin" keys are
 * its own and "Game.Skin" or unprefixed ones come from older saves.
 */
#include "progression/skin/SkinFeature.h"

#include "game/skin/IngredientService.h"
#include "game/skin/SkinService.h"
#include "harness/AppTest.h"
#include "harness/LevelEvents.h"
#include "launch/GameInitializers.h"
#include "model/config/AssetPlyfoldConfig.h"
#include "platform/storage/Settings.h"

namespace {

using Plyfold::IngredientService;
using testing::ElementsAre;

/// The catalogue by itself, in a game named "Test".
class SkinFeatureTest : public AppTest {
protected:
    // The level count and the balance are put in by hand, because the systems that would otherwise
    // supply them are not part of this boot.
    void BootSkins() {
        BootBare([](Feature& systems, Contexts& contexts) {
            contexts.config.ReplacePlyfoldConfig(AssetPlyfoldConfig::Load("Plyfold Config"));
            contexts.game.ReplaceCompletedLevels(0);
            contexts.game.ReplaceCurrency(0);
            systems.AddAll<Plyfold::InitializeSkinFeatureSystem, SkinFeature>(contexts);
        });
    }

    /// One of each rule, which the shipped catalogue does not use.
    void UseMixedCatalogue() {
        // Has to be called before the boot. UnlockOrder changes its meaning with the type: a rank
        // for Money, where A and B share one, a level for Level, and seconds for Time, so 3600 is
        // an hour.
        options.overrides = {R"(Plyfold SkinsConfig:IngredientSkins=[
            {"Id": "Off", "UnlockType": "Disabled"},
            {"Id": "Own", "UnlockType": "Money", "UnlockedByDefault": true},
            {"Id": "A", "UnlockType": "Money", "UnlockOrder": 1}, {"Id": "B", "UnlockType": "Money", "UnlockOrder": 1},
            {"Id": "C", "UnlockType": "Money", "UnlockOrder": 2},
            {"Id": "Fifth", "UnlockType": "Level", "UnlockOrder": 5},
            {"Id": "Hour", "UnlockType": "Time", "UnlockOrder": 3600}])"};
    }

    static GameEntity Skin(const std::string& id) { return game().GetEntityWithSkinId(id); }

    static std::vector<std::string> Ids(const SkinService::Skins& skins) {
        std::vector<std::string> ids;
        for (const auto& skin : skins)
            ids.push_back(skin->Id);
        return ids;
    }
};

TEST_F(SkinFeatureTest, AnUnlockIsReportedOnceMarkedAsUnseenAndKept) {
    // Stray spaces and empty entries are dropped when this is read, but the unknown name is kept,
    // so a save from a game with more skins loses nothing.
    SeedSave({{"Test.Skin.Unlocked", " FromTheFuture ,,Bread"}});
    BootSkins();
    const auto events = LevelEvents::Record();
    EXPECT_EQ(IngredientService::GetUnlockPrice(), 150);
    // The ingredients unlocked from the start must not set the unseen marker; only the one
    // unlocked below does.
    EXPECT_FALSE(game().GetEntityWithUnseenThemes("Ingredients"));
    IngredientService::UnlockIngredient();
    RunFrames(2);
    EXPECT_THAT(*events, ElementsAre("unlocked Egg"));
    EXPECT_EQ(Settings::GetString("Test.Skin.Unlocked"), "FromTheFuture, Bread, Tomato, Cheese, Lettuce, Egg");

    Quit();
    BootSkins();
    // The four ingredients that precede Egg in the stored list are not counted, which leaves one
    // unlock and raises the price from 150 to 165.
    EXPECT_EQ(IngredientService::GetUnlockCount(), 1);
    EXPECT_EQ(IngredientService::GetMaxUnlockedIngredientId(), 4);
    EXPECT_EQ(IngredientService::GetUnlockPrice(), 165);
    EXPECT_TRUE(game().GetEntityWithUnseenThemes("Ingredients"));
    Skin("Egg").isSkinSeen(true);
    RunFrames();
    EXPECT_FALSE(game().GetEntityWithUnseenThemes("Ingredients"));
}

TEST_F(SkinFeatureTest, TheGapsOfAnOlderSaveAreFilledInOrder) {
    // The older list holds numbers, not names. Entries already unlocked by default or without an
    // ingredient add nothing, so two skins remain from five numbers.
    SeedSave({{"UnlockedIngredients", R"({"items":[0,5,40,41,99]})"}});
    BootSkins();
    EXPECT_FALSE(Settings::HasKey("UnlockedIngredients"));
    EXPECT_THAT(Ids(SkinService::GetUnlockedSkins("Ingredients", SkinUnlockType::Progress, true)),
                ElementsAre("Bacon", "Honeycomb"));
    IngredientService::UnlockIngredient();
    // The unlock fills the gap at 4, and 5 came with the save, so the next one is 6.
    EXPECT_EQ(IngredientService::GetNextIngredientId(), 6);

    Skin("Egg").isSkinUnlocked(false);
    Skin("Egg").ReplaceCounter(1);
    IngredientService::UnlockIngredient();
    EXPECT_EQ(Skin("Egg").counter().Value, 2) << "a counter that still runs starts again";
}

TEST_F(SkinFeatureTest, OlderKeysAreMergedAndBrokenOnesImportNothing) {
    // This list is cut off and cannot be parsed, so none of it is imported and a line is logged.
    // The single unlock counted below is Onion, from another key.
    SeedSave({{"UnlockedIngredients", "[4, 5"},
              {"Game.Skin.Unlockable", "Ham, Kiwi"},
              {"Test.Skin.Unlockable", "Kiwi, Corn"},
              {"Game.Skin.Unlocked", "Onion"},
              {"Game.Skin.Progress", 40},
              {"Test.Skin.Progress", 55},
              {"Game.Skin.Progress.CurrentSkin", "Pizza"},
              {"Game.Skin.Progress.PreviousSkin", "Onion"},
              {"Game.Skin.Selected.Ingredients", "Steak"}});
    BootSkins();
    EXPECT_EQ(IngredientService::GetUnlockCount(), 1);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("stored list")));
    // The two lists are joined with the older names first, and Kiwi, which is in both, appears
    // once.
    EXPECT_EQ(Settings::GetString("Test.Skin.Unlockable"), "Ham, Kiwi, Corn");
    EXPECT_TRUE(Skin("Ham").isSkinUnlockable());
    // For a single value the game's own key wins, 55 over 40. The current skin has no such key, so
    // the older one is taken over.
    EXPECT_EQ(game().skinProgress().Value, 55);
    EXPECT_EQ(game().skinProgressCurrentSkin().Value, "Pizza");
    EXPECT_FALSE(game().hasSkinProgressPreviousSkin()) << "it is unlocked already";
    EXPECT_EQ(game().GetEntityWithSkinSelected("Ingredients").skinSelected().Id, "Steak");
    EXPECT_FALSE(Settings::HasKey("Game.Skin.Unlocked"));
}

TEST_F(SkinFeatureTest, QueriesFollowTheConfiguredOrder) {
    UseMixedCatalogue();
    // Only C and A are named; B is left out of the setting and follows after them.
    options.overrides.push_back(R"(Plyfold SkinConfig:SkinUnlockOrder="C, A")");
    BootSkins();
    EXPECT_THAT(Ids(SkinService::GetLockedSkins(SkinUnlockType::Money)), ElementsAre("C", "A", "B"));
    // Given a list of ids, the query keeps the order of that list. The unknown one, the one
    // already unlocked and the one of another type fall out, leaving B and A.
    const std::vector<std::string> page{"B", "Nothing", "Own", "A", "Fifth"};
    EXPECT_THAT(Ids(SkinService::GetLockedSkins(page, SkinUnlockType::Money)), ElementsAre("B", "A"));
    EXPECT_THAT(SkinService::GetAllSkins("Hats"), testing::IsEmpty());
}

TEST_F(SkinFeatureTest, ThePriceRisesWithEachPurchaseAndTheMarkerFollowsTheBalance) {
    UseMixedCatalogue();
    BootSkins();
    const auto canPurchaseWith = [this](int32_t coins) {
        game().ReplaceCurrency(coins);
        RunFrames();
        return static_cast<bool>(game().GetEntityWithCanPurchaseTheme("Ingredients"));
    };
    EXPECT_FALSE(canPurchaseWith(149));
    EXPECT_TRUE(canPurchaseWith(150));
    // Unlocking A counts as a purchase and moves the price from 150 to 200, so 199 coins no longer
    // set the marker.
    Skin("A").isSkinUnlocked(true);
    EXPECT_FALSE(canPurchaseWith(199));
    EXPECT_TRUE(canPurchaseWith(200));
    Skin("B").isSkinUnlocked(true);
    Skin("C").isSkinUnlocked(true);
    EXPECT_FALSE(canPurchaseWith(9999)) << "nothing is left to buy";
}

TEST_F(SkinFeatureTest, LevelsAndTimeUnlockByThemselves) {
    UseMixedCatalogue();
    BootSkins();
    // One level short and then exactly the level asked for: the skin opens at 5 and not before.
    for (const int32_t completed : {4, 5}) {
        game().ReplaceCompletedLevels(completed);
        game().ReplaceCurrentLevel(completed);
        RunFrames();
        EXPECT_EQ(Skin("Fifth").isSkinUnlocked(), completed == 5);
    }
    // The clock stands 3000 seconds on before the restart and 601 more after it, 3601 in all. If
    // the hour began anew with each boot, the last check would fail.
    Send("clock 3000");
    Quit();
    BootSkins();
    EXPECT_FALSE(Skin("Hour").isSkinUnlocked());
    Send("clock 601");
    RunFrames();
    EXPECT_TRUE(Skin("Hour").isSkinUnlocked()) << "an hour after the first start, not after this one";
}

TEST_F(SkinFeatureTest, AnImpossibleTimeHasPassedAndADisabledOrUnknownSkinGivesWayAndEachSaysSo) {
    UseMixedCatalogue();
    // Far beyond any real time, the value is read as 0, a moment long past, so the skin opens at
    // once instead of staying locked.
    SeedSave({{"Test.Skin.UnlockTime.Hour", "9000000000000000000"},
              {"Test.Skin.Selected.Ingredients", "Off"},
              {"Test.Skin.PreviousSelected.Ingredients", "Gone"},
              {"Test.Skin.Progress.CurrentSkin", "Gone"}});
    BootSkins();
    EXPECT_TRUE(Skin("Hour").isSkinUnlocked());
    // "Off" exists but is disabled and "Gone" is not in the catalogue; both give way to the
    // default skin, and the replacement is written back to the save.
    EXPECT_EQ(Settings::GetString("Test.Skin.Selected.Ingredients"), "Own");
    EXPECT_EQ(Settings::GetString("Test.Skin.PreviousSelected.Ingredients"), "Own");
    EXPECT_FALSE(game().hasSkinProgressCurrentSkin());
    EXPECT_THAT(logLines, testing::IsSupersetOf({
                              R"(The saved Test.Skin.UnlockTime.Hour is "9000000000000000000", which counts as 0.)",
                              R"(The saved Test.Skin.Selected.Ingredients is "Off", which counts as "Own".)",
                              R"(The saved Test.Skin.PreviousSelected.Ingredients is "Gone", which counts as "Own".)",
                              R"(The saved Test.Skin.Progress.CurrentSkin is "Gone", which counts as none.)",
                          }));

    const auto events = LevelEvents::Record();
    // Own is already selected, so asking to track it reports nothing. Hour is a change and is
    // reported, and the same request again is not.
    for (const char* id : {"Own", "Hour", "Hour"}) {
        game().GetEntityWithSkinSelected("Ingredients").ReplaceSkinSelected("Ingredients", id);
        game().CreateEntity().isSkinChangedTrackRequest(true);
        RunFrames();
    }
    EXPECT_THAT(*events, ElementsAre("selected Hour"));
}

} // namespace
