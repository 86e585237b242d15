/*
 * Plays whole levels through the real game and checks what each way of starting or ending one
 * leaves behind: counts, saved settings, popups and reported events. A test seeds a save or
 * options before it boots, then ends a level by flag, link or provider call, and reads the result
 * from the game's entities, LevelService or Settings. Flags and links take effect as frames run,
 * so the frames belong between the cause and the check. TakePopups closes what it reads, so its
 * next call sees newer popups alone.
 */
#include "app/hosting/GameSwitcherService.h"
#include "game/level/GameSwitcherStartLevelParameter.h"
#include "game/level/LevelTest.h"
#include "game/provider/ILevelProvider.h"
#include "game/skin/IngredientService.h"
#include "harness/LevelEvents.h"
#include "platform/physics/Physics.h"
#include "progression/skin/AbstractDefaultSkinLevelProvider.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LevelFlowTest = LevelTest;

// The greatest level count that an int32 can hold; a win at this count must leave it as it is.
constexpr int32_t Largest = std::numeric_limits<int32_t>::max();

TEST_F(LevelFlowTest, AWinIsKeptAtContinueOrAtQuitButNotTwice) {
    Play();
    const auto events = LevelEvents::Record();
    Win();
    // The reward is there right after the win, before a popup shows, and goes again when the next
    // level starts.
    EXPECT_THAT(game().levelEndCurrency().Value, testing::AllOf(testing::Ge(20), testing::Le(30)));
    // This comes before the popup's delay has run out, so the two seconds in TakePopups would
    // catch a popup that outlived its level.
    LevelService::StartNextLevel();
    EXPECT_THAT(TakePopups(), IsEmpty()) << "the next level drops the pending popup";
    EXPECT_FALSE(game().hasLevelEndCurrency());
    // Events number levels from one while LevelService counts from zero, so the win of level 0
    // reads "complete 1".
    EXPECT_THAT(*events, ElementsAre("complete 1", "start 2"));

    // One level is complete here, so the rounds expect 1, 2 and 2: a win is kept by the quit
    // without Continue, and the quit after it does not add it again.
    for (const bool won : {false, true, false}) {
        const int32_t expected = LevelService::CompletedLevels() + won;
        if (won)
            Win();
        Quit();
        Play();
        EXPECT_EQ(LevelService::CompletedLevels(), expected);
        EXPECT_EQ(LevelService::CurrentLevel(), expected);
        EXPECT_TRUE(ShowsText(fmt::format("Level {}", expected + 1)));
    }
    // Five starts are the first Play, StartNextLevel and the three Plays of the loop; the two
    // completes are the two wins.
    EXPECT_EQ(Settings::GetInt("Plyfold.TotalLevelStart"), 5);
    EXPECT_EQ(Settings::GetInt("Plyfold.Level.TotalLevels"), 5);
    EXPECT_EQ(Settings::GetInt("Plyfold.TotalLevelCompletes"), 2);
}

TEST_F(LevelFlowTest, StatisticsCountPlayOnlyAndFollowTheirLevelAcrossARestart) {
    // Fails holds text where a number belongs, and this one bad field makes the whole saved entry
    // count as none.
    SeedSave({{"Plyfold.Level.Normal.MetaData", R"({"Level":0,"Data":{"Fails":"many"}})"}});
    Boot();
    EXPECT_THAT(logLines,
                testing::Contains(
                    R"(The saved Plyfold.Level.Normal.MetaData is "{\"Level\":0,\"Data\":{\"Fails\":\"many\"}}", )"
                    "which counts as none."));
    // Time in the open menu must not count as play, so the data still equals a fresh one after
    // four seconds.
    Wait(4);
    EXPECT_EQ(*game().currentLevelMetaData().Data, LevelMetaData{}) << "the menu is open";
    Tap("PlayButton");
    Wait(4);
    game().isLevelFailed(true);
    RunFrames();
    const float played = game().currentLevelMetaData().Data->Duration;
    // Duration covers the four seconds waited after the menu's button, with room for the frames
    // around them.
    EXPECT_NEAR(played, 4, 0.6);
    EXPECT_THAT(TakePopups(), ElementsAre("Plyfold LevelFailPopup"));
    // The expected text is built with the measured duration, since its exact value differs from
    // run to run; doubled braces are fmt's way to write one.
    EXPECT_EQ(Settings::GetString("Plyfold.Level.Normal.MetaData"),
              fmt::format(R"({{"Level":0,"Type":"Normal","Data":{{"Fails":1,"Duration":{},"Retries":0,)"
                          R"("Skipped":false,"Hint":false,"Score":0,"Stars":0}}}})",
                          played));

    Quit();
    Boot();
    RunFrames(2);
    // The failure comes back with the save, and bringing the same level up again after it counts
    // as a retry, which the entry saved above did not have yet.
    EXPECT_EQ(game().currentLevelMetaData().Data->Fails, 1);
    EXPECT_EQ(gameState().totalLevelRetries().Value, 1);
    // Another level starts with statistics of its own, so the failure stays behind.
    GoTo(1);
    EXPECT_EQ(game().currentLevelMetaData().Data->Fails, 0);
}

TEST_F(LevelFlowTest, OlderSavesAreTakenOver) {
    // Two keys compete for each number: 12 and 15 for the highest level, where the greater wins,
    // and 40 and 30 for the completed levels, where the oldest key wins although it is lower.
    SeedSave(
        {{"Game.HighestLevel", 12}, {"Plyfold.HighestLevel", 15}, {"Game.CompletedLevels", 40}, {"HighestLevel", 30}});
    Boot();
    EXPECT_EQ(LevelService::HighestLevel(), 15) << "the greater";
    EXPECT_EQ(LevelService::CompletedLevels(), 30) << "the oldest key overwrites";
    EXPECT_EQ(LevelService::CurrentLevel(), 15);
    // With the old keys gone, a later boot cannot take them over again and undo newer progress.
    for (const char* key : {"Game.HighestLevel", "Game.CompletedLevels", "HighestLevel"})
        EXPECT_FALSE(Settings::HasKey(key)) << key;
}

TEST_F(LevelFlowTest, PastTheLastPictureLevelsRepeatAndEachCycleIsReported) {
    // The first 200 pictures, so that the rule is shown on the same numbers however many ship.
    std::vector<std::string> pictures;
    // Picture names count from one and are padded to three digits, so level 0 shows 001.
    for (int picture = 1; picture <= 200; ++picture)
        pictures.push_back(fmt::format("\"Levels/Normal/{:03}\"", picture));
    options.overrides.push_back(fmt::format("Plyfold Config:LevelTextures=[{}]", fmt::join(pictures, ",")));
    Play();
    const auto events = LevelEvents::Record();
    // Levels 0 to 199 show the 200 pictures once, and "all" follows the last. From 200 on, levels
    // report "repeat" instead of "start", and the next "all" comes at 349, which makes the repeat
    // cycle 150 levels long.
    for (const int32_t level : {198, 199, 200, 349}) {
        GoTo(level);
        Win();
    }
    EXPECT_THAT(*events, ElementsAre("start 199", "complete 199", "start 200", "complete 200", "all", "repeat 201",
                                     "complete 201", "repeat 350", "complete 350", "all"));
    GoTo(200);
    // CurrentLevel gives the picture on show rather than the level asked for. A repeat cycle
    // leaves out the lowest 50 pictures and opens with a shuffled group below 80.
    EXPECT_THAT(LevelService::CurrentLevel(), testing::AllOf(testing::Ge(50), testing::Lt(80)));
    EXPECT_TRUE(LevelService::IsAtLevelCap()) << "a repeated picture does not lower the highest level";

    // The highest level is no lasting record: going straight to 7 brings it down from the cap, and
    // stepping back brings it to 6.
    GoTo(7);
    LevelService::StartPreviousLevel();
    RunFrames();
    EXPECT_EQ(LevelService::HighestLevel(), 6);
}

TEST_F(LevelFlowTest, ALinkStartsItsLevelAndTheCountNeverOverflows) {
    Play();
    // The order matters, as a link that is ignored shows the count of the one before it. "x3" and
    // "-1" leave 12 standing, "-5" brings 0, and 2147483648, one past the range, still shows 0.
    const std::pair<const char*, int32_t> links[] = {{"12", 12}, {"x3", 12},        {"-1", 12},
                                                     {"-5", 0},  {"2147483648", 0}, {"2147483647", Largest}};
    for (const auto& [value, level] : links) {
        Send("link plyfold://open?level={}", value);
        RunFrames(3);
        EXPECT_EQ(LevelService::CompletedLevels(), level) << value;
    }
    // Both ways of keeping a win are tried at the limit, first by the next level and then by the
    // quit, and neither may wrap the count to a negative number.
    Win();
    LevelService::StartNextLevel();
    RunFrames();
    Win();
    Quit();
    Boot();
    EXPECT_EQ(LevelService::CompletedLevels(), Largest);
    EXPECT_TRUE(game().isLevelReused());
}

TEST_F(LevelFlowTest, ALinkWaitsOutALostLevelsPopupAndFollowsItsRetry) {
    Play();
    game().isLevelFailed(true);
    RunFrames();
    // The link arrives after the failure but before its popup has opened; it must neither start
    // its level now nor suppress the popup.
    Send("link plyfold://open?level=12");
    RunFrames(3);
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    EXPECT_THAT(TakePopups(), ElementsAre("Plyfold LevelFailPopup"));
    // The retry is what releases the waiting link, which then replaces the retried level with 12.
    LevelService::StartCurrentLevel();
    RunFrames(3);
    EXPECT_EQ(LevelService::CompletedLevels(), 12);
    EXPECT_EQ(LevelService::CurrentLevel(), 12);
}

// The game comes up on the level in play, or on what the saved win of a level leads to, as its Continue would have:
// a challenge before a stacking level, and the next level where neither follows it any more. A challenge that was
// being retried goes before either.
TEST_F(LevelFlowTest, TheStartUpChoiceResumesTheLevelInPlayOrWhatItsSavedWinLeadsTo) {
    // Towers are due from 5 completed levels on and challenges at every tenth. With 10 completed
    // both would fit, and the challenge goes first.
    options.overrides = {"Plyfold Config:StartStackLevel=5", "Plyfold Config:IntervalStackLevels=5",
                         "Plyfold Config:StackHeights=[8, 9]", "Plyfold Config:ChallengeStart=10",
                         "Plyfold Config:ChallengeInterval=10"};
    Boot();
    // The second call is made when the first answers false. A normal level can come out of the
    // pair too, where neither kind is due.
    const auto startUp = [] {
        if (!LevelService::StartCurrentStackingLevel())
            LevelService::StartCurrentChallenge();
    };
    // An empty value deletes the key, so a mark from the case before cannot leak into this one.
    const auto mark = [](const char* key, std::optional<int32_t> value) {
        value ? Settings::SetInt(key, *value) : Settings::DeleteKey(key);
    };
    Settings::SetInt("Challenge.Level", 2);
    // A won mark counts if it equals the completed count, as the win is not added yet: 4 with 4
    // leads to the tower at 5, while 8 with 9 is stale and level 9 resumes. A retried challenge
    // needs a valid won mark as well, and then 1 goes before the saved challenge 2.
    const struct {
        int32_t completed;
        std::optional<int32_t> won, retried;
        const char* start;
    } cases[] = {{4, {}, {}, "Normal 4"},     {4, 4, {}, "Stack"},       {9, {}, {}, "Normal 9"},
                 {9, 9, {}, "Challenge 2"},   {9, 8, {}, "Normal 9"},    {14, 14, {}, "Normal 15"},
                 {19, 19, {}, "Challenge 2"}, {24, 24, {}, "Normal 25"}, {19, 19, 1, "Challenge 1"},
                 {4, 4, 1, "Challenge 1"},    {9, 8, 1, "Normal 9"},     {9, {}, 1, "Normal 9"}};
    for (const auto& [completed, won, retried, start] : cases) {
        game().ReplaceCompletedLevels(completed);
        game().ReplaceHighestLevel(completed);
        mark("Plyfold.Level.Won", won);
        mark("Plyfold.Challenge.Retried", retried);
        startUp();
        // The request is read before a frame runs, while it is still an entity that nothing has
        // acted on.
        GameEntity request = game()
                                 .GetEntities(GameMatcher::AnyOf(GameMatcher::StartLevel, GameMatcher::StartChallenge,
                                                                 GameMatcher::StartStackLevel))
                                 .back();
        EXPECT_EQ(request.hasStartLevel()       ? fmt::format("Normal {}", request.startLevel().Value)
                  : request.hasStartChallenge() ? fmt::format("Challenge {}", request.startChallenge().Value)
                                                : "Stack",
                  start)
            << completed << " " << retried.value_or(-1);
        // A request left here could be taken for the answer of the next case.
        request.Destroy();
    }

    game().ReplaceCompletedLevels(0);
    game().ReplaceHighestLevel(0);
    // The count is 0 so that a damaged mark read as 0 would pass for a won level 0; read as -1 it
    // matches no level.
    Settings::SetString("Plyfold.Level.Won", "zero");
    startUp();
    EXPECT_EQ(game().GetEntities(GameMatcher::StartLevel).back().startLevel().Value, 0) << "a damaged mark marks none";
    EXPECT_THAT(logLines, testing::Contains(R"(The saved Plyfold.Level.Won is "zero", which counts as -1.)"));
}

TEST_F(LevelFlowTest, AWinLeadsToTheMostImportantPopup) {
    struct Case {
        int32_t level;
        const char* type;
        bool chest;
        const char* popup;
    };
    // The type of level decides first, then the chest, then an ingredient due at this level. Level
    // 4 has one to unlock and level 3 has not.
    const Case cases[] = {{3, LevelType::Normal, false, "Plyfold LevelCompletePopup"},
                          {4, LevelType::Normal, false, "IngredientUnlockPopup"},
                          {4, LevelType::Normal, true, "ChestUnlockPopup"},
                          {4, LevelType::Challenge, true, "Plyfold ChallengeCompletePopup"},
                          {4, LevelType::Stack, true, "Plyfold StackingLevelCompletePopup"}};
    Play();
    for (const Case& each : cases) {
        GoTo(each.level);
        game().levelType().Value = each.type;
        game().isChestUnlockable(each.chest);
        // The provider is called directly, so the win flag and its counting play no part in the
        // choice.
        game().levelProvider().Value->OnLevelComplete(each.level);
        EXPECT_THAT(TakePopups(), ElementsAre(each.popup));
    }
    // The type is still Stack from the last case, and GoTo follows before the popup's delay is
    // over.
    game().levelProvider().Value->OnLevelComplete(0);
    GoTo(4);
    EXPECT_THAT(TakePopups(), IsEmpty()) << "the stacking popup ends with its level too";

    game().isChestUnlockable(false);
    // Unlocks until the next id is negative, which means that none is left.
    while (Plyfold::IngredientService::GetNextIngredientId() >= 0)
        Plyfold::IngredientService::UnlockIngredient();
    const GameEntity egg = game().GetEntityWithSkinId("Egg");
    Win();
    EXPECT_THAT(TakePopups(), ElementsAre("Plyfold LevelCompletePopup")) << "no ingredient is left";
    EXPECT_TRUE(egg.isRecentlyUnlockedIngredient());
    // The mark on the last unlocked ingredient outlasts the win at level 4, but must be gone after
    // the next one.
    GoTo(5);
    Win();
    EXPECT_FALSE(egg.isRecentlyUnlockedIngredient() || egg.hasCounter());
}

TEST_F(LevelFlowTest, TheSkinProviderLeadsToSkinProgressOrToReadyChests) {
    // Initialize and CreateLevel do nothing here, so the level ends under test are those of the
    // base class alone.
    struct Provider final : AbstractDefaultSkinLevelProvider {
        using AbstractDefaultSkinLevelProvider::AbstractDefaultSkinLevelProvider;
        void Initialize() override {}
        void CreateLevel(int32_t) override {}
    };
    Play();
    Provider provider(contexts());
    provider.OnLevelComplete(4);
    EXPECT_THAT(TakePopups(), ElementsAre("Plyfold LevelCompletePopup"));
    // Two ends in a row, with no wait between them, share one popup, and the later end decides
    // which.
    provider.OnLevelFailed(5);
    provider.OnLevelComplete(5);
    EXPECT_THAT(TakePopups(), ElementsAre("Plyfold LevelCompleteSkinPopup")) << "only the later end opens a popup";
    provider.OnLevelComplete(5);
    // The chest becomes ready after the level's end was reported and still changes the popup, so
    // the choice is made when the delay is over.
    game().isChestReady(true);
    EXPECT_THAT(TakePopups(), ElementsAre("ChestsPopup"));
}

TEST_F(LevelFlowTest, ASwitchBringsTheGameUpAfreshOnTheSameProvider) {
    Play();
    const auto provider = game().levelProvider().Value;
    const Lifetime level = LevelService::LevelLifetime();
    // Gravity is zeroed so that the check below shows the switch setting it again.
    Physics::gravity({});
    // The parameter counts levels from one, so 22 starts level 21.
    GameSwitcherService::Instance().SwitchGame("Plyfold", {std::make_shared<GameSwitcherStartLevelParameter>(22)});
    Wait(1);
    EXPECT_EQ(game().levelProvider().Value, provider);
    EXPECT_EQ(LevelService::CurrentLevel(), 21);
    // Work tied to the old level's lifetime must end with the switch, even though the provider
    // itself lives on.
    EXPECT_FALSE(level.alive());
    EXPECT_LT(Physics::gravity().y, 0);
    EXPECT_THAT(Modals(), ElementsAre("Plyfold MainMenu"));
}

} // namespace
