// Every debug option, used through the driver's `option` command, with its effect on the game.
#include "debug/options/DebugOptions.h"

#include "app/ads/AdService.h"
#include "app/time/TimeService.h"
#include "harness/IdleTest.h"
#include "model/config/IAppConfig.h"
#include "platform/resources/TextAsset.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/NotificationClient.h"
#include "support/JournalLines.h"
#include "ui/text/LanguageUtil.h"

#include <fstream>
#include <sstream>

namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;

// Sends options as the driver does and then reads the game's entities directly, so a check sees
// the state itself and not just the answer to the command.
class DebugOptionsTest : public IdleTest {
protected:
    struct Case {
        /// The command after "option ".
        std::string line;
        // Prepares the state the option should change; may be empty, in which case Run skips it.
        std::function<void()> before;
        // Receives the option's answer. Run calls it without looking, so every case needs one.
        std::function<void(const DriverAnswer&)> check;
    };

    // Takes any matcher whose entities carry a structure level, so buildings and decorations can
    // be looked at apart. The levels come in the order of the group.
    static std::vector<int32_t> Levels(const auto& matcher) {
        std::vector<int32_t> levels;
        for (GameEntity structure : game().GetGroup(matcher))
            levels.push_back(structure.idleStructureLevel().Value);
        return levels;
    }
    static std::vector<int32_t> StructureLevels() { return Levels(GameMatcher::IdleStructureLevel); }
    static std::vector<int32_t> BuildingLevels(int island) {
        std::vector<int32_t> levels;
        for (GameEntity building : game().GetGroup(GameMatcher::IdleBuilding))
            if (building.idleBuilding().IslandIndex == island)
                levels.push_back(building.idleStructureLevel().Value);
        return levels;
    }
    // Each structure is measured against its own highest level. An empty group counts as finished.
    static bool AllFinished(const auto& matcher) {
        for (GameEntity structure : game().GetGroup(matcher))
            if (structure.idleStructureLevel().Value != structure.idleStructureMaxLevel().Value)
                return false;
        return true;
    }
    static std::vector<ChallengeState> ChallengeStates() {
        std::vector<ChallengeState> states;
        for (GameEntity challenge : game().GetGroup(GameMatcher::ChallengeState))
            states.push_back(challenge.challengeState().Value);
        return states;
    }
    // One flag for each skin. The list may be empty, which Each would accept, so the check for
    // unlocking also asks that it is not.
    static std::vector<bool> SkinsUnlocked() {
        std::vector<bool> unlocked;
        for (GameEntity skin : game().GetGroup(GameMatcher::SkinId))
            unlocked.push_back(skin.isSkinUnlocked());
        return unlocked;
    }
    /// What the visible labels say.
    std::vector<std::string> ScreenTexts() {
        // Gives the labels time to follow a change made by the option just sent.
        Wait(0.1);
        std::vector<std::string> texts;
        const DriverAnswer screen = Send("screen");
        for (const DriverAnswer& label : screen["texts"])
            texts.push_back(label["text"]);
        return texts;
    }
    // Looks through every line since the log was last cleared, so a case that expects a line to be
    // absent must clear it first.
    bool Logged(std::string_view part) const {
        return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }
    // A file that cannot be opened reads as empty text.
    std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Runs the cases in order within one game: what one case leaves behind is where the next
    // begins.
    void Run(const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            // Names the option in any failure reported below, since all cases share the same few
            // lines.
            SCOPED_TRACE("option " + each.line);
            if (each.before)
                each.before();
            const DriverAnswer answer = Send("option {}", each.line);
            each.check(answer);
            // A failed ASSERT leaves only the check it stands in, so the loop has to ask. Going on
            // would pile up failures, as later cases build on earlier ones.
            if (HasFatalFailure())
                return;
        }
    }
};

// Tells one long story in a single game, so the order of the cases matters. The balance, for
// instance, goes from 1234 to 0, then to 5000 and 10000, and at last to the largest number.
TEST_F(DebugOptionsTest, EachOptionChangesWhatItOwns) {
    // The exact building levels expected further down belong to this world.
    UseSmallWorld();
    SeedSave({{"Plyfold.CompletedLevels", 20}, {"Plyfold.HighestLevel", 20}, {"Game.Currency", 40}});
    BootIntoLevel();
    std::set<std::string> used;
    // Filled in before the balance is reset and read by that case's check, so it has to outlive
    // both lambdas.
    int32_t spentBefore = 0;

    const std::vector<Case> cases = {
        {"AllChallengesAvailable",
         [] {
             // Makes every challenge unavailable and then the last one completed, so that both
             // effects can be seen: the first kind has to become available, the completed one has
             // to stay.
             for (GameEntity challenge : game().GetGroup(GameMatcher::ChallengeState).GetEntities())
                 challenge.ReplaceChallengeState(ChallengeState::Unavailable);
             game()
                 .GetGroup(GameMatcher::ChallengeState)
                 .GetEntities()
                 .back()
                 .ReplaceChallengeState(ChallengeState::Completed);
         },
         [](auto&) {
             // The next check would also pass if every challenge were completed; this one proves
             // that some became available.
             EXPECT_THAT(ChallengeStates(), Contains(ChallengeState::Available));
             EXPECT_THAT(ChallengeStates(), Each(testing::AnyOf(ChallengeState::Available, ChallengeState::Completed)));
         }},
        {"AllChallengesUnlocked",
         {},
         [](auto&) {
             EXPECT_THAT(ChallengeStates(), Each(testing::AnyOf(ChallengeState::Unlocked, ChallengeState::Completed)));
             // Completed by the preparation of the first case, and still so after two options that
             // change the others.
             EXPECT_EQ(ChallengeStates().back(), ChallengeState::Completed);
         }},
        {"ChallengeLevel 7",
         {},
         [](const DriverAnswer& answer) {
             EXPECT_EQ(answer["value"], 7);
             // The number has to be saved too, not just returned.
             EXPECT_EQ(Settings::GetInt("Challenge.Level"), 7);
         }},
        {"ChallengeLevel", {}, [](const DriverAnswer& answer) { EXPECT_EQ(answer["value"], 7); }},
        {"Currency 1234",
         {},
         [](const DriverAnswer& answer) {
             EXPECT_EQ(answer["value"], 1234);
             EXPECT_EQ(Coins(), 1234);
         }},
        // Setting the balance lower counts as spending; raising it is reported nowhere.
        {"ResetCurrency", [&] { spentBefore = game().totalCurrencySpent().Value; },
         [&](auto&) {
             EXPECT_EQ(Coins(), 0);
             // The balance fell from 1234 to 0, and all of that counts as spent.
             EXPECT_EQ(game().totalCurrencySpent().Value, spentBefore + 1234);
         }},
        {"AddCurrency", [this] { logLines.clear(); }, [](auto&) { EXPECT_EQ(Coins(), 5000); }},
        {"AddCurrency",
         {},
         [this](auto&) {
             EXPECT_EQ(Coins(), 10000);
             // The log was cleared before the first of the two additions, so this covers both.
             EXPECT_FALSE(Logged("TrackCurrencyReceived"));
         }},
        {"Currency 2147483646", {}, [](auto&) {}},
        {"AddCurrency", {}, [](auto&) { EXPECT_EQ(Coins(), std::numeric_limits<int32_t>::max()); }},
        {"MaxAllStructures", {}, [](auto&) { EXPECT_TRUE(AllFinished(GameMatcher::IdleStructureLevel)); }},
        {"ResetAllIdleStructures", {}, [](auto&) { EXPECT_THAT(StructureLevels(), Each(0)); }},
        {"MaxAllBuildings",
         {},
         [](auto&) {
             EXPECT_TRUE(AllFinished(GameMatcher::IdleBuilding));
             // Decorations have levels as well, but the option is for buildings, so after the
             // reset before it they stay at zero.
             EXPECT_THAT(Levels(GameMatcher::IdleDecoration), Each(0));
         }},
        {"ResetAllIdleStructures", {}, [](auto&) {}},
        {"MaxNextBuildings",
         {},
         [](auto&) {
             // One use raises the first island's buildings and leaves the second island at zero;
             // the next use has to finish the rest.
             EXPECT_THAT(BuildingLevels(0), testing::ElementsAre(4, 1, 2));
             EXPECT_THAT(BuildingLevels(1), Each(0));
         }},
        {"MaxNextBuildings",
         {},
         [](auto&) {
             EXPECT_TRUE(AllFinished(GameMatcher::IdleBuilding));
             EXPECT_THAT(Levels(GameMatcher::IdleDecoration), Each(0));
         }},
        {"ReadyAllBuildings",
         {},
         [](auto&) {
             // A last collection at the very beginning of time makes any waiting time long past.
             EXPECT_EQ(Area(0, 0).idleLastCollected().Value, DateTime{});
             EXPECT_EQ(Area(1, 0).idleLastCollected().Value, DateTime{});
         }},
        {"AlmostReadyAllBuildings",
         {},
         [](auto&) {
             const DateTime now = TimeService::Instance().UtcNow();
             // Set a frame ago, when the clock stood 1/60 s earlier.
             EXPECT_NEAR((now - Area(0, 0).idleLastCollected().Value).TotalSeconds(), 105, 0.1);
             // Two areas with different values, 105 s and 15 s, show that the time is worked out
             // for each area and is not one time for all.
             EXPECT_NEAR((now - Area(0, 1).idleLastCollected().Value).TotalSeconds(), 15, 0.1);
         }},
        {"Level 12",
         {},
         [this](const DriverAnswer& answer) {
             EXPECT_EQ(answer["value"], 12);
             // The board follows the new level number after a while, so it is asked once things
             // have settled.
             Wait(SettleSeconds);
             EXPECT_EQ(Send("board")["level"], 12);
         }},
        {"NextLevel", {}, [this](auto&) { EXPECT_EQ(Send("option Level")["value"], 13); }},
        {"PreviousLevel", {}, [this](auto&) { EXPECT_EQ(Send("option Level")["value"], 12); }},
        {"LevelComplete", {}, [](auto&) { EXPECT_TRUE(game().isLevelComplete()); }},
        {"Level 12",
         {},
         [this](auto&) {
             // Starts the level afresh, so that the completion of the case before does not linger
             // when the next case fails the level.
             Wait(SettleSeconds);
             EXPECT_FALSE(game().isLevelComplete());
         }},
        {"LevelFail", {}, [](auto&) { EXPECT_TRUE(game().isLevelFailed()); }},
        {"Level 12", {}, [this](auto&) { Wait(SettleSeconds); }},
        {"UnlockAllSkins",
         {},
         [](auto&) { EXPECT_THAT(SkinsUnlocked(), testing::AllOf(testing::Not(testing::IsEmpty()), Each(true))); }},
        {"LockAllSkins", {}, [](auto&) { EXPECT_THAT(SkinsUnlocked(), Each(false)); }},
        {"FillProgressionSkin", [] { game().ReplaceSkinProgress(3); },
         [](auto&) { EXPECT_EQ(game().skinProgress().Value, 100); }},
        {"DisableAds",
         {},
         [](auto&) {
             EXPECT_TRUE(app().areAdsDisabled());
             // The flag in the running app and the saved setting have to agree, or the choice
             // would be lost at the next start.
             EXPECT_EQ(Settings::GetInt("Tessaro.Ads.AreAdsDisabled"), 1);
         }},
        {"EnableAds",
         {},
         [](auto&) {
             EXPECT_FALSE(app().areAdsDisabled());
             EXPECT_EQ(Settings::GetInt("Tessaro.Ads.AreAdsDisabled"), 0);
         }},
        // Paced as every interstitial is, so made due first.
        {"ShowInterstitial", [] { app().ReplaceSkippedInterstitial(config().app().AdFreeSkips()); },
         [this](auto&) { WatchVideo(1); }},
        {"ShowRewardedVideo", {}, [this](auto&) { WatchVideo(); }},
        {"PrintAdId",
         {},
         [this](auto&) {
             // An empty id would be found in any line, and the check below would then prove
             // nothing.
             ASSERT_FALSE(AdService::Instance().AdvertisingId().empty());
             EXPECT_TRUE(Logged(AdService::Instance().AdvertisingId()));
         }},
        {"PrintFirebaseMessagingToken", [] { app().ReplaceFirebaseMessagingToken("token-of-this-device"); },
         [this](auto&) { EXPECT_TRUE(Logged("Firebase Messaging Token token-of-this-device")); }},
        {"FetchRemoteConfigNow",
         [this] {
             // Takes the app's own values and changes one, so that 77 can only have come from the
             // fetched file.
             DriverAnswer values = DriverAnswer::parse(Resources::Load<TextAsset>("RemoteConfig")->text);
             values["App.AdFreeSeconds"] = 77;
             std::ofstream(options.data / "remote-config.json") << values.dump();
         },
         [this](auto&) {
             // An expiry of zero asks for new values even if some were fetched a moment ago.
             EXPECT_THAT(JournalLines("remoteConfig"), Contains(HasSubstr(R"(fetch {"cacheExpiration":0)")));
             // The answer comes on a later frame, and only then can the config change.
             Wait(0.1);
             EXPECT_EQ(config().app().AdFreeSeconds(), 77);
         }},
        {"ForceGdprPopup", {}, [](auto&) { EXPECT_EQ(Settings::GetInt("Cheats.Gdpr.ForceGdprPopup"), 1); }},
        {"RemoveForceGdprPopup", {}, [](auto&) { EXPECT_FALSE(Settings::HasKey("Cheats.Gdpr.ForceGdprPopup")); }},
        {"BaseLang",
         {},
         [this](auto&) {
             // Both the language in the state and a label on the screen are checked, since a label
             // that was not refreshed would still show the old text.
             EXPECT_EQ(app().language().Value, "base");
             EXPECT_THAT(ScreenTexts(), Contains("Undo"));
         }},
        {"DoubleLengthLang",
         {},
         [this](auto&) {
             EXPECT_EQ(app().language().Value, "double-length");
             // Each text is written twice with a space between, which makes "Undo" into "Undo
             // Undo".
             EXPECT_THAT(ScreenTexts(), Contains("Undo Undo"));
         }},
        {"KeysLang",
         {},
         [this](auto&) {
             EXPECT_EQ(app().language().Value, "keys");
             EXPECT_THAT(ScreenTexts(), Contains("BottomUi.Undo"));
         }},
        // "keys" is not among the implemented languages, so a step goes to the base texts.
        {"NextLang", {}, [](auto&) { EXPECT_EQ(app().language().Value, "base"); }},
        {"NextLang", [] { app().ReplaceLanguage(LanguageUtil::GetImplementedLanguages().back()); },
         [](auto&) { EXPECT_EQ(app().language().Value, LanguageUtil::GetImplementedLanguages().front()); }},
        {"PreviousLang",
         {},
         [](auto&) { EXPECT_EQ(app().language().Value, LanguageUtil::GetImplementedLanguages().back()); }},
        {"ShowMediationDebugger",
         {},
         [this](auto&) {
             EXPECT_THAT(JournalLines("ads"), Contains(HasSubstr("showDebugger")));
             // Closed again, so that it does not cover the screen in the cases that follow.
             Tap("TestAdDebugger/Close");
         }},
        {"ScheduleNotification",
         {},
         [](auto&) {
             // Both parts have to stand in the same journal line.
             EXPECT_THAT(JournalLines("notifications"),
                         Contains(testing::AllOf(HasSubstr("schedule"), HasSubstr(R"("Title")"))));
             const auto& scheduled = NotificationClient::Instance().scheduled();
             // Found by its title, as other notifications may be scheduled as well.
             const auto made = std::ranges::find(scheduled, "Title", &LocalNotification::Title);
             // Must be an ASSERT: the lines below follow the iterator, which would be invalid at
             // the end of the list.
             ASSERT_NE(made, scheduled.end());
             EXPECT_EQ(made->Subtitle, "Subtitle");
             EXPECT_EQ(made->Body, "Body");
             EXPECT_FALSE(made->Id);
             // In local time, made a frame ago.
             const DateTime now = TimeService::Instance().Now();
             // Must be an ASSERT too, because the time is taken out of the optional next.
             ASSERT_TRUE(made->DeliveryTime);
             EXPECT_NEAR((*made->DeliveryTime - now).TotalSeconds(), 5, 0.1);
         }},
        {"Record",
         {},
         [this](auto&) {
             // The popup needs time to open before it can be found and tapped.
             Wait(SettleSeconds);
             EXPECT_THAT(Modals(), Contains("RecordingPopup"));
             Tap("RecordingPopup/Button");
             EXPECT_THAT(JournalLines("store"), Contains(HasSubstr("openPage")));
             // Leaves the popup, so that the next case starts from the game again.
             Back();
         }},
        {"DeleteUserData", [] { Settings::SetInt("Some.Key", 3); },
         [](auto&) { EXPECT_FALSE(Settings::HasKey("Some.Key")); }},
        {"Unload",
         {},
         [this](auto&) {
             EXPECT_FALSE(app().isActiveGame());
             // Without a game the number options still answer, with zero, instead of failing. The
             // case comes late because the ones before it need the game.
             EXPECT_EQ(Send("option Currency")["value"], 0);
             EXPECT_EQ(Send("option Level")["value"], 0);
         }},
        {"Plyfold",
         {},
         [this](auto&) {
             EXPECT_TRUE(app().isActiveGame());
             // The game counts as active before its balance exists, so the end of loading has to
             // be waited for.
             WaitUntil([] { return game().hasCurrency(); }, "the balance");
         }},
    };
    // Keeps the name without its number: "Currency 1234" gives "Currency". Where there is no
    // space, find returns npos and the whole line is taken.
    for (const Case& each : cases)
        used.insert(each.line.substr(0, each.line.find(' ')));
    Run(cases);

    std::set<std::string> all;
    for (const DebugOption& option : DebugOptions::Options())
        all.insert(std::string(option.name));
    // The crash tester has its own run.
    used.insert({"StartCrashlyticsTester", "StopCrashlyticsTester"});
    // Fails both for an option that has no case and for a case whose option no longer exists.
    EXPECT_EQ(used, all);
}

// Numbers run from 1 to 2147483646: the values just outside are refused, as are a fraction, a
// number for an option that takes none and an unknown name. The last line shows that the upper end
// itself is accepted.
TEST_F(DebugOptionsTest, NumberOptionsTakeOnlyTheirRange) {
    Boot();
    EXPECT_FALSE(TrySend("option Currency 0")["ok"]);
    EXPECT_FALSE(TrySend("option Currency 2147483647")["ok"]);
    EXPECT_FALSE(TrySend("option Currency 1.5")["ok"]);
    EXPECT_FALSE(TrySend("option AddCurrency 3")["ok"]);
    EXPECT_FALSE(TrySend("option NoSuchOption")["ok"]);
    EXPECT_EQ(Send("option Currency 2147483646")["value"], 2147483646);
}

TEST_F(DebugOptionsTest, WithNoGameTheGameOptionsDoNothing) {
    Boot();
    Send("option Unload");
    ASSERT_FALSE(app().isActiveGame());
    for (const char* line :
         {"AddCurrency", "ResetCurrency", "NextLevel", "PreviousLevel", "LevelComplete", "LevelFail", "Record"})
        Send("option {}", line);
    // The command succeeds, but the answer is the value read back, and with no game that is zero
    // and not 500.
    EXPECT_EQ(Send("option Currency 500")["value"], 0);
    EXPECT_EQ(Send("option Level 12")["value"], 0);
    // The options must not have created a balance of their own in the empty state.
    EXPECT_FALSE(game().hasCurrency());
    EXPECT_FALSE(game().isLevelComplete());
    // As before the push service has answered.
    if (app().hasFirebaseMessagingToken())
        app().RemoveFirebaseMessagingToken();
    Send("option PrintFirebaseMessagingToken");
    // Compares the whole line, which ends after the space because there is no token to print.
    EXPECT_THAT(logLines, Contains("Firebase Messaging Token "));
    // A link that names a level arrives while there is no game to open it; the wait gives it time
    // to be delivered.
    Send("link plyfold://open?level=5");
    Send("wait 1");
    EXPECT_FALSE(game().hasCompletedLevels());
    EXPECT_EQ(Send("stats")["errors"], 0);
}

TEST_F(DebugOptionsTest, WithNoGameNoOptionReachesForWhatWentWithIt) {
    Boot();
    Send("option Unload");
    ASSERT_FALSE(app().isActiveGame());
    // Walks the list of options itself, so an option added later is tried here without a change to
    // this test.
    for (const DebugOption& option : DebugOptions::Options()) {
        // The switch brings a game back, and the crash tester raises errors on purpose.
        if (option.category == "Game Switcher" || option.name.ends_with("CrashlyticsTester"))
            continue;
        SCOPED_TRACE(option.name);
        // Number options get " 5", the others are sent bare, as they refuse a number.
        Send("option {}{}", option.name, option.kind == DebugOption::Kind::Number ? " 5" : "");
    }
    // Longer than the five seconds after which the scheduled notification falls due, so errors
    // from delayed work are counted too.
    Send("wait 6");
    EXPECT_EQ(Send("stats")["errors"], 0);
    // None of the options sent may have brought the game back by a side road.
    EXPECT_FALSE(app().isActiveGame());
}

TEST_F(DebugOptionsTest, TheCrashTesterRaisesErrorsThatTheGameOutlives) {
    Boot();
    ExpectCaughtErrors(2);
    Send("option StartCrashlyticsTester");
    // The first error comes within one second and the second within the two after that.
    Send("wait 1");
    EXPECT_EQ(Send("stats")["errors"], 1);
    Send("wait 2");
    EXPECT_EQ(Send("stats")["errors"], 2);
    Send("option StopCrashlyticsTester");
    // Long enough for another error had the tester gone on, so the count staying at two shows that
    // it stopped.
    Send("wait 3");
    EXPECT_EQ(Send("stats")["errors"], 2);
    EXPECT_THAT(errorLines, Contains(HasSubstr("Test exception - please ignore")));
    // The error has to reach the crash file as well as the log.
    EXPECT_THAT(ReadFile(options.data / "crashes.log"), HasSubstr("Test exception - please ignore"));
    // The game goes on.
    EXPECT_EQ(Send("option Currency 300")["value"], 300);
    // Nothing is running any more, and stopping again has to be accepted all the same.
    Send("option StopCrashlyticsTester");
}

} // namespace
