/*
 * Checks how saved settings become component values and go back again. Most tests put values under
 * setting keys, build a user data system over the shared contexts, call Initialize to load, change
 * or remove the component, and call Execute to save. The rest call the UserData load functions
 * directly, where a value that has to be replaced also yields a line in the log. Keys, contexts
 * and captured log lines are shared state, so a loop over several values gives each its own key
 * and empties the log between passes.
 */
#include "app/userdata/UserDataSystem.h"

#include "app/score/ScoreSystems.h"
#include "model/Feature.h"
#include "platform/storage/DataFolder.h"
#include "support/ProcessTest.h"

namespace {

class UserDataSystemTest : public ProcessTest {
protected:
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game;

    // Per-game keys need an active game to take their prefix from. With the game "Test" active, a
    // rule whose key is ".Coins" reads and writes "Test.Coins".
    UserDataSystemTest() {
        const AppEntity active = contexts.app.CreateEntity();
        active.AddGame("Test", nullptr);
        active.isActiveGame(true);
    }

    /// Gives the store these values as a file made elsewhere would, with the types and the numbers that it holds.
    void Hold(const SettingValues& values) {
        // The file is written before the folder is opened and the settings loaded, so the values
        // reach the store by way of its own reading. Setting them through Settings would skip the
        // types and sizes that the table below is about.
        SettingKeys keys;
        for (const auto& [key, value] : values)
            keys.insert(key);
        SettingsFile(folder() / "settings.db").Write(values, keys);
        DataFolder::Open(folder());
        Settings::Load();
    }
};

} // namespace

// Both keys hold a number, and the legacy one wins: 7 replaces 3 and the key "Old" is gone
// afterwards. A second start would then find the 7 under the game's own key.
TEST_F(UserDataSystemTest, ALegacyKeyIsMovedOverTheGamesOwn) {
    Settings::SetInt("Old", 7);
    Settings::SetInt("Test.Coins", 3);
    UserDataSystem<GameEntity, CurrencyComponent> system(contexts,
                                                         {.Key = ".Coins", .PerGame = true, .LegacyKey = "Old"});
    system.Initialize();
    EXPECT_EQ(game.currency().Value, 7);
    EXPECT_FALSE(Settings::HasKey("Old"));

    // Losing the component, as in a tear-down, must not lose the value.
    game.RemoveCurrency();
    // The component is missing when this runs. The rule isn't optional, so a missing component
    // leaves the key alone, unlike the hint further down, whose key is deleted with it.
    static_cast<ecs::System&>(system).Execute();
    EXPECT_EQ(Settings::GetInt("Test.Coins"), 7);
}

// A legacy value of the wrong type is dropped, not converted: the text "7" does not displace the
// 3. "Flag" has no value of its own either, so its Default stands. Both legacy keys are deleted
// all the same, so the failed move isn't tried again at each start.
TEST_F(UserDataSystemTest, AnOldValueThatCannotBeReadLeavesTheKeysOwn) {
    Settings::SetString("Old", "7");
    Settings::SetInt("Test.Coins", 3);
    Settings::SetFloat("OldFlag", 1);
    UserDataSystem<GameEntity, CurrencyComponent> coins(contexts,
                                                        {.Key = ".Coins", .PerGame = true, .LegacyKey = "Old"});
    UserDataSystem<GameEntity, TutorialCompleteComponent> flag(
        contexts, {.Key = "Flag", .Default = true, .LegacyKey = "OldFlag"});
    coins.Initialize();
    flag.Initialize();
    EXPECT_EQ(game.currency().Value, 3);
    EXPECT_TRUE(game.isTutorialComplete());
    EXPECT_FALSE(Settings::HasKey("Old"));
    EXPECT_FALSE(Settings::HasKey("OldFlag"));
}

TEST_F(UserDataSystemTest, ASavedValueOutsideItsRangeLoadsAsTheNearerEndAndSaysSo) {
    for (const auto& [saved, loaded] :
         {std::pair{-1, 0}, {INT32_MIN, 0}, {0, 0}, {5, 5}, {9, 9}, {10, 9}, {INT32_MAX, 9}}) {
        // Each number gets its own key, while the currency component stays in the context from one
        // pass to the next. Initialize therefore has to replace the value that the pass before
        // left there.
        const std::string key = fmt::format("Coins{}", saved);
        Settings::SetInt(key, saved);
        UserDataSystem<GameEntity, CurrencyComponent> system(contexts, {.Key = key, .Minimum = 0, .Maximum = 9});
        system.Initialize();
        EXPECT_EQ(game.currency().Value, loaded) << saved;
        if (saved == loaded)
            EXPECT_THAT(logLines, testing::IsEmpty());
        else
            EXPECT_THAT(logLines, testing::ElementsAre(
                                      fmt::format("The saved {} is {}, which counts as {}.", key, saved, loaded)));
        // ElementsAre compares the whole log, so a line left here would fail the next pass.
        logLines.clear();
    }
}

// Times are saved as text holding a number, so "42" loads as DateTime{42}. A missing key and an
// empty text both give the fallback silently; text that is no number gives it too, but with a log
// line that shows the fallback as 7.
TEST_F(UserDataSystemTest, ATimeThatCannotBeReadCountsAsAbsentAndSaysSo) {
    const DateTime fallback{7};
    Settings::SetString("Read", "42");
    Settings::SetString("Unread", "yesterday");
    Settings::SetString("Empty", "");
    EXPECT_EQ(UserData::Load<DateTime>("Read", fallback), DateTime{42});
    EXPECT_EQ(UserData::Load<DateTime>("Absent", fallback), fallback);
    EXPECT_EQ(UserData::Load<DateTime>("Empty", fallback), fallback);
    EXPECT_THAT(logLines, testing::IsEmpty());
    EXPECT_EQ(UserData::Load<DateTime>("Unread", fallback), fallback);
    EXPECT_THAT(logLines, testing::ElementsAre(R"(The saved Unread is "yesterday", which counts as 7.)"));
}

// What the store itself gives in place of a value it holds, the load of each type names in the same line.
TEST_F(UserDataSystemTest, AValueThatTheStoreCannotGiveAsSavedLoadsAsBeforeAndSaysSo) {
    using Read = std::string (*)(std::string_view key);
    // None of these lambdas captures anything, which is what lets them convert to the plain
    // function pointer type Read and sit in the table. Each turns its result into text, so loads
    // of different types can be compared in one loop.
    const Read count = [](std::string_view key) { return fmt::to_string(UserData::Load<int32_t>(key, 3)); };
    // The fallback and the lower end are both 0 and the upper end is 9, so unreadable text loads
    // as 0 and a number that is too large as 9.
    const Read ranged = [](std::string_view key) { return fmt::to_string(UserData::LoadCount(key, 0, 0, 9)); };
    const Read flag = [](std::string_view key) { return fmt::to_string(UserData::Load<bool>(key, true)); };
    const Read real = [](std::string_view key) { return fmt::to_string(UserData::Load<float>(key, 0.5f)); };
    const Read text = [](std::string_view key) { return UserData::Quoted(UserData::Load<std::string>(key, "none")); };
    const Read time = [](std::string_view key) { return UserData::Load<DateTime>(key, DateTime{7}).TicksText(); };
    struct Case {
        SettingValue saved;
        Read read;
        /// Also how the line names it.
        std::string loaded;
        /// How the line names the saved value; empty where there is no line.
        std::string shown;
    };
    // A whole number too big for 32 bits goes to the nearer limit: 1 << 40 loads as 2147483647. A
    // value of another type gives the fallback instead, so the real 2.0 loads as the count 3. A
    // flag is true for 1 alone; 2 loads as false and is reported.
    const Case cases[] = {
        {int64_t{5}, count, "5", ""},
        {int64_t{1} << 40, count, "2147483647", "1099511627776"},
        {INT64_MIN, count, "-2147483648", "-9223372036854775808"},
        {"three", count, "3", R"("three")"},
        {2.0, count, "3", "2"},
        // The range holds the number as saved, not as the store cut it.
        {int64_t{1} << 40, ranged, "9", "1099511627776"},
        {"ten", ranged, "0", R"("ten")"},
        {int64_t{0}, flag, "false", ""},
        {int64_t{1}, flag, "true", ""},
        {int64_t{2}, flag, "false", "2"},
        {"yes", flag, "true", R"("yes")"},
        {double{0.1f}, real, "0.1", ""},
        // Single precision is all that the store keeps of a real, so losing the rest is no change.
        {0.1, real, "0.1", ""},
        {1e300, real, "0.5", "1e+300"},
        {int64_t{1}, real, "0.5", "1"},
        {"", text, R"("")", ""},
        {int64_t{12}, text, R"("none")", "12"},
        {int64_t{42}, time, "7", "42"},
    };
    const auto keyOf = [](size_t row) { return fmt::format("Row{}", row); };
    SettingValues saved;
    for (size_t row = 0; row < std::size(cases); ++row)
        saved.emplace(keyOf(row), cases[row].saved);
    // All rows go into one file and are loaded together, which is why each needs a key made from
    // its row number.
    Hold(saved);
    // Whatever writing and loading the file logged is dropped here, so that the first row is
    // judged by its own lines.
    logLines.clear();
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& entry = cases[row];
        const std::string key = keyOf(row);
        EXPECT_EQ(entry.read(key), entry.loaded) << key;
        if (entry.shown.empty())
            EXPECT_THAT(logLines, testing::IsEmpty()) << key;
        else
            EXPECT_THAT(logLines, testing::ElementsAre(fmt::format("The saved {} is {}, which counts as {}.", key,
                                                                   entry.shown, entry.loaded)));
        logLines.clear();
    }
}

// With Optional set, the key mirrors the component: no key means no component after Initialize,
// and removing the component deletes the key at the next Execute.
TEST_F(UserDataSystemTest, AnOptionalValueAndItsKeyComeAndGoTogether) {
    Feature systems;
    systems.Add<UserDataSystem<GameEntity, LevelHintComponent>>(contexts,
                                                                UserDataRule<int>{.Key = "Hint", .Optional = true});
    systems.Initialize();
    EXPECT_FALSE(game.hasLevelHint());
    game.SetLevelHint(4);
    systems.Execute();
    EXPECT_EQ(Settings::GetInt("Hint"), 4);
    game.RemoveLevelHint();
    systems.Execute();
    EXPECT_FALSE(Settings::HasKey("Hint"));
}

TEST_F(UserDataSystemTest, EachOwnerHasAKeyOfItsOwn) {
    struct LevelsSystem final : EntityUserDataSystem<IdleStructureLevelComponent> {
        // The matcher limits the system to entities with a skin id. Key reads that component, so
        // it must not be asked about an entity without one.
        explicit LevelsSystem(Contexts& contexts) : EntityUserDataSystem(contexts, GameMatcher::SkinId) {}
        std::string Key(GameEntity entity) const override { return entity.skinId().Value; }
    };
    const GameEntity a = game.CreateEntity(), b = game.CreateEntity();
    a.AddSkinId("a");
    b.AddSkinId("b");
    Settings::SetInt("a", 2);
    Feature systems;
    systems.AddAll<LevelsSystem>(contexts);
    systems.Initialize();
    EXPECT_EQ(a.idleStructureLevel().Value, 2);

    // Three cases meet in one Execute: a changed level is saved under its owner's key, a destroyed
    // owner leaves its saved 2 in place, and an entity with a level but no skin id has no key and
    // is passed over.
    b.ReplaceIdleStructureLevel(5);
    a.Destroy();
    game.CreateEntity().AddIdleStructureLevel(9);
    systems.Execute();
    EXPECT_EQ(Settings::GetInt("a"), 2);
    EXPECT_EQ(Settings::GetInt("b"), 5);
}

TEST_F(UserDataSystemTest, OnlyABetterScoreBecomesTheHighScore) {
    Settings::SetInt("Test.HighScore", 10);
    Feature systems;
    // The systems are added in the order in which a value travels: the round resets the score, the
    // score is compared with the high score, and the high score is saved. A single Execute has to
    // carry the 12 all the way to the settings.
    systems.AddAll<StartRoundSystem, HighScoreSystem, HighScoreUserDataSystem>(contexts);
    systems.Initialize();
    contexts.gameState.isStartRound(true);
    systems.Execute();
    // Starting the round sets the score to 0, which is below the saved 10 and must not overwrite
    // it.
    EXPECT_EQ(contexts.gameState.score().Value, 0);
    EXPECT_EQ(Settings::GetInt("Test.HighScore"), 10);
    contexts.gameState.ReplaceScore(12);
    systems.Execute();
    EXPECT_EQ(Settings::GetInt("Test.HighScore"), 12);
}
