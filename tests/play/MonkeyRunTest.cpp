// A seeded monkey plays the real game from saves and settings that lead into each part of it, and after each move
// checks that nothing was caught, that no balance went below zero, and now and then that a playable level can still be
// reached, where the live entities, objects and tweens must not have grown. Each of its restarts must keep what was
// saved. At the end of a stage it lists the screens and popups it reached, and fails naming those that it missed of
// what the stage exists for, which it steers toward, and in a long run of what such a run is known to reach besides, so
// that a change that hides a screen from the monkey shows.
//
// PLYFOLD_MONKEY_FRAMES sets the frames of each stage (a short run by default) and PLYFOLD_MONKEY_SEED the seed;
// PLYFOLD_MONKEY_KEEP_GOING=1 makes a long run go on past a finding, and PLYFOLD_MONKEY_TRACE=1 prints each command as
// it goes. scripts/soak runs the long form. A finding names the seed, the stage and the commands that led to it.
#include "app/locale/LocaleService.h"
#include "driver/library/DriverCommand.h"
#include "game/stacking/StackingRules.h"
#include "harness/MonkeyMoves.h"
#include "harness/MonkeySolution.h"
#include "harness/MonkeyWatch.h"
#include "harness/UiTest.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/input/Input.h"
#include "platform/input/Picking.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "support/Environment.h"
#include "support/LoopbackServer.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <fstream>
#include <limits>
#include <set>

namespace {

/// What the world around the game does while the monkey plays.
enum class World {
    Calm,
    /// Rewarded videos and interstitials now play, now fail to fill or to show.
    FlakyAds,
    /// The network drops away and comes back, seen by the reachability checks and by the device.
    FlakyNetwork,
    /// A tester's run, whose debug panel is opened now and then and closed again with its options left alone.
    DebugPanel,
    /// The player's requests for their data reach a server that now takes them, now answers with an error.
    FlakyDataRequests,
};

using Save = std::map<std::string, std::variant<int32_t, float, std::string>>;

/// The kind of level that a stage exists for, which its player plays with more care than the rest.
enum class Aim {
    None,
    /// A tower: its slices are now and then dropped when they are right over the top, so that towers are finished.
    Tower,
    /// A challenge: now and then solved, and now and then thrown away, so that challenges are won and lost.
    Challenge,
    /// A normal board: solved in the first half of the run and now and then once the purpose has been reached, so
    /// that the wins come that lead on to what follows them.
    Wins,
};

struct Stage {
    std::string_view name;
    /// The screens and popups besides its purpose that a long run must reach: those that the long run with seed 1
    /// reached and that at least half of the short runs with seeds 1 to 30 reached too, so that a run many times as
    /// long misses one only by a rare draw.
    std::vector<std::string_view> longRunReaches;
    Save save = {};
    std::string_view country = "JP";
    World world = World::Calm;
    /// Values of the game's configuration, as "ASSET:Property=JSON".
    std::vector<std::string> overrides = {};
    /// The frames of its short run.
    int64_t shortRunFrames = 2500;
    /// Controls, by the ends of their paths, that its player taps now and then whenever they are in reach: the ways
    /// into what the stage is for.
    std::vector<std::string_view> favours = {};
    /// Controls, by the ends of their paths, that its player leaves alone, whether it aims at them or taps anywhere,
    /// until it has reached its purpose (and what `sparedFor` names), but for a way forward or out on its way back to
    /// a level: those that would take the purpose out of reach.
    std::vector<std::string_view> spares = {};
    /// A screen that they, and the links to other levels, would take out of reach besides, which its player then
    /// spares them for too: the rating popup, which comes with one win of the levels in turn. A quit after a win
    /// counts the win, and the start after it goes past the level whose end offers the rating, so no restart is made
    /// on a level won either.
    std::string_view sparedFor = {};
    Aim aims = Aim::None;
    /// What the stage exists for: the screens and popups that its player must reach, and until then steers toward
    /// harder (in the second half of its run always, whenever it can), and leaves links to other levels alone, since
    /// they would take it away from there.
    std::vector<std::string_view> purpose = {};
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

constexpr int32_t OptIn = 1;
constexpr std::string_view ChallengeLost = "Plyfold ChallengeFailPopup";
constexpr std::string_view MainMenu = "Plyfold MainMenu";
constexpr std::string_view ConsentPopup = "GdprPopup";
/// The level's way to the island.
constexpr std::string_view IslandButton = "/IdleButton";

/// The first island built but for a storey of its lighthouse, which its first area's last card offers, and of its last
/// area's buildings.
Save EndOfTheIsland() {
    Save save{{"Plyfold.CompletedLevels", 58},
              {"Plyfold.HighestLevel", 58},
              {"Game.Currency", 30000},
              {"Game.Keys", 2},
              {"Plyfold.Skin.Unlocked", "Bread, Tomato, Cheese, Lettuce, Egg, Bacon, Onion, Cucumber, Salami, Avocado"},
              {"Game.Idle.Island.0.Unlocked", 1},
              {"Game.Idle.Building.0-2-2.Level", 1},
              {"Game.Idle.Upgrade.0-0-0.Level", 1}};
    for (const char* building : {"0-0-0", "0-0-1", "0-1-0", "0-1-1", "0-2-0"})
        save[fmt::format("Game.Idle.Building.{}.Level", building)] = 5;
    save["Game.Idle.Building.0-2-1.Level"] = 4;
    for (const char* decoration : {"0-0-0", "0-1-0", "0-2-0"})
        save[fmt::format("Game.Idle.Decoration.{}.Level", decoration)] = 3;
    return save;
}

const std::vector<Stage>& Stages() {
    // The first three stages keep the length that they have always run.
    static const std::vector<Stage> stages{
        {.name = "Fresh",
         .longRunReaches = {"AsyncLoading", "Plyfold GameUi", "Plyfold LevelCompletePopup", "SettingsScreen",
                            "SkinScreen", "TestAdCard"},
         .shortRunFrames = 4000},
        {.name = "MiddleLevels",
         .longRunReaches = {"AsyncLoading", "Plyfold GameUi", "Plyfold LevelCompletePopup", "SettingsScreen",
                            "SkinScreen", "TestAdCard", "UnlockWheelPopup"},
         .save = {{"Plyfold.CompletedLevels", 12}, {"Plyfold.HighestLevel", 12}, {"Game.Currency", 350}},
         .shortRunFrames = 4000},
        {.name = "IslandOpen",
         .longRunReaches = {"AsyncLoading", "IslandBuildPanel", "Plyfold GameUi", "Plyfold LevelCompletePopup",
                            "SettingsScreen", "SkinScreen", "TestAdCard"},
         .save = {{"Plyfold.CompletedLevels", 24}, {"Plyfold.HighestLevel", 24}, {"Game.Currency", 4000}},
         .shortRunFrames = 4000,
         .favours = {IslandButton},
         .purpose = {"Island"}},
        // A player held at the start by the consent popup, who reads what it offers before answering.
        {.name = "ConsentAsked",
         .longRunReaches = {"AsyncLoading", "GdprOptOutConfirmationScreen", "GdprOptOutPopup", "Plyfold GameUi",
                            "Plyfold LevelCompletePopup", "SettingsScreen", "TestAdCard"},
         .country = "DE",
         .favours = {"/GdprPopup/Window/Content/DetailsButton", "/AgeDetailsButton"},
         .spares = {"/GdprPopup/Window/Content/StartButton"},
         .purpose = {ConsentPopup, "GdprDetailsPopup", "GdprPrivacyPolicyPopup"}},
        // A player who has given consent there finds the way to take it back in the settings, and there the forms that
        // ask for their data, which the world now and then fails; until told so, it leaves its choices unsaved.
        {.name = "ConsentGiven",
         .longRunReaches = {"AsyncLoading", "GdprAnalyticsPartnersPopup", "GdprOptOutConfirmationScreen",
                            "Plyfold GameUi", "SettingsScreen", "SkinScreen", "TestAdCard"},
         .save = {{"Tessaro.Gdpr.Consent.Advertising", OptIn},
                  {"Tessaro.Gdpr.Consent.Analytics", OptIn},
                  {"Tessaro.Gdpr.Consent.Age", OptIn},
                  {"Plyfold.CompletedLevels", 8},
                  {"Plyfold.HighestLevel", 8}},
         .country = "DE",
         .world = World::FlakyDataRequests,
         // The way to the forms is long, and a restart or a level's end takes a player away from them.
         .shortRunFrames = 4000,
         .favours = {"/PauseButton", "/SettingsButton", "/GdprButton", "/DeleteDataButton", "/EmailInputLabel",
                     "/SendRequestButton"},
         .spares = {"/GdprOptOutPopup/Window/Content/SaveButton"},
         .purpose = {"GdprOptOutPopup", "GdprDeleteDataPopup", "GdprFailPopup"}},
        // A state with privacy rules of its own: its settings offer the privacy button, and its opt-out popup shows a
        // player as in until they opt out, which the confirmation screen then explains. It is one win before the
        // rating popup, which a player who has rated the game from its menus is never asked; the level-complete popup
        // has one button there.
        {.name = "UsState",
         .longRunReaches = {"AppRatingPopup", "AsyncLoading", "Plyfold GameUi", "Plyfold LevelComplete1CtaPopup",
                            "SettingsScreen", "TestAdCard"},
         .save = {{"Tessaro.Locale.Region", "US"},
                  {"Tessaro.Locale.SubRegion", "USCA"},
                  {"Plyfold.CompletedLevels", 13},
                  {"Plyfold.HighestLevel", 13}},
         .country = "US",
         .overrides = {"Plyfold LevelConfig:DoubleCtaOnLevelEnd=false"},
         // Its wins, and the ads after them, take their time before the way to the menu is pressed.
         .shortRunFrames = 4000,
         // The way from a level to the menu, and from there to the opt-out popup and its choices.
         .favours = {"/PauseButton", "/SettingsButton", "/GdprButton", "/AdvertisingButton", "/AnalyticsButton",
                     "/GdprOptOutPopup/Window/Content/SaveButton", "/ContinueButton"},
         // A skip after a video counts the level with no level-end popup, and so passes the rating by.
         .spares = {"/RateButton", "/SkipButton"},
         .sparedFor = "AppRatingPopup",
         .aims = Aim::Wins,
         .purpose = {"GdprOptOutPopup", "GdprOptOutConfirmationScreen"}},
        {.name = "BeforeStacking",
         .longRunReaches = {"AsyncLoading", "Plyfold GameUi", "Plyfold LevelCompletePopup", "SettingsScreen",
                            "SkinScreen", "TestAdCard"},
         // Level 7 won, and its tower to come.
         .save = {{"Plyfold.CompletedLevels", 6}, {"Plyfold.HighestLevel", 6}, {"Plyfold.Level.Won", 6}},
         // Every other level a tower, so that towers come back to be compared.
         .overrides = {"Plyfold Config:IntervalStackLevels=2"},
         // A tower takes its time, and the ad after it comes only once it has been eaten.
         .shortRunFrames = 4000,
         .aims = Aim::Tower,
         .purpose = {"StackPlayerInputView", "Plyfold StackingLevelCompletePopup"}},
        {.name = "BeforeChallenge",
         .longRunReaches = {"AsyncLoading", "Plyfold GameUi", "Plyfold LevelCompletePopup", "SkinScreen", "TestAdCard"},
         // Level 10 won, and its challenge to come.
         .save = {{"Plyfold.CompletedLevels", 9},
                  {"Plyfold.HighestLevel", 9},
                  {"Plyfold.Level.Won", 9},
                  {"Game.Currency", 200}},
         // Every other level a challenge, so that one lost is followed soon by another to win.
         .overrides = {"Plyfold Config:ChallengeInterval=2"},
         .shortRunFrames = 4000,
         // The ways on from the menu and from the ends of levels, to the next challenge.
         .favours = {"/PlayButton", "/ContinueButton", "/continueButton"},
         .aims = Aim::Challenge,
         .purpose = {"Plyfold ChallengeGameUi", "Plyfold ChallengeCompletePopup", ChallengeLost}},
        // Its player often asks for a rewarded video, which is now and then not to be had.
        {.name = "FlakyAds",
         .longRunReaches = {"AsyncLoading", "Plyfold GameUi", "Plyfold LevelCompletePopup", "SettingsScreen",
                            "SkinScreen", "TestAdCard"},
         .save = {{"Plyfold.CompletedLevels", 14}, {"Plyfold.HighestLevel", 14}, {"Game.Currency", 900}},
         .world = World::FlakyAds,
         .favours = {"/SkipButton"},
         .purpose = {"NoAdsPopup"}},
        {.name = "FlakyNetwork",
         .longRunReaches = {"AsyncLoading", "Plyfold GameUi", "Plyfold LevelCompletePopup", "SettingsScreen",
                            "SkinScreen", "TestAdCard"},
         .save = {{"Plyfold.CompletedLevels", 10}, {"Plyfold.HighestLevel", 10}},
         .world = World::FlakyNetwork,
         .overrides = {"App Config:UseReachability=true"},
         .purpose = {"ReachabilityPopup"}},
        {.name = "IslandEnd",
         .longRunReaches = {"AsyncLoading", "Island", "IslandBuildPanel", "Plyfold GameUi", "SkinScreen", "TestAdCard"},
         .save = EndOfTheIsland(),
         // Its player builds on toward the last storeys, and opens the first area, whose last card offers the
         // lighthouse's; it goes on from the menu and from an unlocked ingredient to a level, which leads there.
         .favours = {IslandButton, "/BuildButton", "/Area1", "/buyButton", "/PlayButton", "/continueButton"},
         .purpose = {"IdleIslandUi"}},
        {.name = "Debug",
         .longRunReaches = {"AsyncLoading", "Island", "Plyfold GameUi", "Plyfold LevelCompletePopup", "SettingsScreen",
                            "SkinScreen", "TestAdCard"},
         .save = {{"Plyfold.CompletedLevels", 20}, {"Plyfold.HighestLevel", 20}, {"Game.Currency", 1500}},
         .world = World::DebugPanel,
         .purpose = {"DebugPanel"}},
    };
    return stages;
}

class MonkeyRunTest : public UiTest, public testing::WithParamInterface<Stage> {
protected:
    /// Moves between two walks back to a level.
    static constexpr int MovesBetweenReturns = 40;
    /// Frames between two lines of progress, for a long run that is stopped early.
    static constexpr int64_t FramesBetweenReports = 50000;
    /// Of the world's moves, one in so many moves.
    static constexpr int MovesBetweenStirs = 30;
    /// A long run is at least so many short ones.
    static constexpr int64_t LongRunShortRuns = 10;

    MonkeyRunTest()
        : _seed(static_cast<uint64_t>(FromEnvironment("PLYFOLD_MONKEY_SEED", 1))),
          _keepsGoing(FromEnvironment("PLYFOLD_MONKEY_KEEP_GOING", 0) != 0),
          _traces(FromEnvironment("PLYFOLD_MONKEY_TRACE", 0) != 0),
          _moves(_seed * 31 + StageNumber(), GetParam().world != World::DebugPanel) {}

    void SetUpStage() {
        const Stage& stage = GetParam();
        if (!stage.save.empty())
            SeedSave({stage.save.begin(), stage.save.end()});
        options.country = stage.country;
        options.debug = stage.world == World::DebugPanel;
        options.overrides = stage.overrides;
        if (stage.world == World::FlakyNetwork) {
            _network.emplace();
            _network->Serve("/ping", {});
            options.overrides.push_back(fmt::format("App Config:ReachabilityHost=\"{}\"", _network->Url("/ping")));
        }
        // A deletion is refused until a player has been told so; a request for a copy goes out by mail.
        if (stage.world == World::FlakyDataRequests) {
            _dataRequests.emplace();
            _dataRequests->Serve("/delete", {.status = 500});
            options.overrides.push_back(
                fmt::format("App Config:GdprDeleteDataUrl=\"{}\"", _dataRequests->Url("/delete")));
            options.overrides.emplace_back(R"(Service Config:DataRequestAddress="privacy@example.org")");
        }
    }

    void Play(int64_t frames) {
        _runFrames = frames;
        // A start without the network, which comes back soon: the game is held behind its offline popup early, even
        // in a short run.
        if (GetParam().world == World::FlakyNetwork)
            GoOffline(_moves.Real(8, 20));
        // A start with no video to be had, which the world soon mends: the player who asks for one is told so early.
        if (GetParam().world == World::FlakyAds)
            WriteServices(R"({"noFill": true})");
        // A player who must be asked for consent first is held at the start until the popup has its answer.
        if (AsksConsent())
            Start();
        else
            Boot();
        // The start opens on the menu or the consent popup a moment after the gates: the first move is made on that.
        WaitUntil(
            [this] {
                const DriverAnswer screen = Send("screen");
                Look(screen);
                return std::ranges::any_of(screen["modals"], [](const DriverAnswer& modal) {
                    const std::string& name = modal.get_ref<const std::string&>();
                    return name == MainMenu || name == ConsentPopup;
                });
            },
            "the menu or the consent popup");
        CountFrames();
        while (_frames < frames) {
            Step();
            if (_moveCount % MovesBetweenReturns == 0)
                ReturnToLevel();
            if (_frames >= _nextReport) {
                Report();
                _nextReport += FramesBetweenReports;
            }
        }
        ReturnToLevel();
        PlayALevelAgain();
        PlayItsKindAgain();
        Report();
        Reached().insert(_watch.screens().begin(), _watch.screens().end());
    }

    /// The screens and popups of all the stages that ran, apart from what shows above them and from what a player
    /// never sees as a screen of its own.
    static void TearDownTestSuite() {
        static const std::set<std::string> Overlays{"AsyncLoading", "TestAdCard", "DebugPanel"};
        // A card of the build panel, like the panel's other cards, and the fail popup of a normal board, which only a
        // tester's option brings, since a normal board cannot be lost by play.
        static const std::set<std::string> Others{"IdleIslandUi", "Plyfold LevelFailPopup"};
        std::vector<std::string> game, overlays, others;
        for (const std::string& screen : Reached())
            (Overlays.contains(screen) ? overlays : Others.contains(screen) ? others : game).push_back(screen);
        fmt::print(stderr,
                   "monkey in all: {} screens and popups of the game, each template counted once (the island's map "
                   "and its layers as one screen, Island, and apart from it IslandBuildPanel, the panel that the "
                   "player opens over the map once an area is chosen; LevelCompletePopup and LevelComplete1CtaPopup "
                   "are two templates, so two popups; the levels in play by the HUD of their kind: Plyfold GameUi on "
                   "a normal board and a tower, Plyfold ChallengeGameUi in its place in a challenge, and "
                   "StackPlayerInputView, the input view of a tower, as a tower in play): {}; {} overlays above them: "
                   "{}; and {} not counted, the build panel's island upgrade card and the fail popup that only the "
                   "debug option brings: {}\n",
                   game.size(), fmt::join(game, ", "), overlays.size(), fmt::join(overlays, ", "), others.size(),
                   fmt::join(others, ", "));
        Reached().clear();
    }

    void Report() const {
        std::string screens;
        for (const std::string& screen : _watch.screens())
            screens += (screens.empty() ? "" : ", ") + screen;
        fmt::print(stderr,
                   "monkey {} seed {}: {} frames, {} moves, {} restarts, {} first visits and {} comparisons ({} of "
                   "towers, {} of challenges){}; {} screens: {}\n",
                   GetParam().name, _seed, _frames, _moveCount, _restarts, _watch.firstVisits(), _watch.comparisons(),
                   _watch.comparisonsOf("Stack"), _watch.comparisonsOf("Challenge"),
                   GetParam().world == World::FlakyNetwork
                       ? fmt::format(", {} offline popups after the first", _laterOfflinePopups)
                       : "",
                   _watch.screens().size(), screens);
    }

    /// The stage's purpose, and the menu that its start opens on, hold for its short run and any longer one, and the
    /// run has compared a level with one played before, and the kind of level that it aims at with one of that kind.
    /// A long run has also reached its long list, and a flaky network has gone offline again after its first outage.
    void ExpectTheReach(int64_t frames) const {
        if (frames < GetParam().shortRunFrames)
            return;
        const bool isLong = frames >= LongRunShortRuns * GetParam().shortRunFrames;
        EXPECT_GT(_watch.comparisons(), 0) << "No level was compared with the same one played before.";
        if (GetParam().aims == Aim::Tower) {
            EXPECT_GT(_watch.comparisonsOf("Stack"), 0) << "No tower was compared with an earlier one.";
        }
        if (GetParam().aims == Aim::Challenge) {
            EXPECT_GT(_watch.comparisonsOf("Challenge"), 0) << "No challenge was compared with an earlier one.";
        }
        if (isLong) {
            if (GetParam().world == World::FlakyNetwork) {
                EXPECT_GT(_laterOfflinePopups, 0) << "The game never went offline again after its first outage.";
            }
        }
        std::vector<std::string_view> missed;
        std::vector<std::string_view> expected = GetParam().purpose;
        // A start that the consent popup does not hold opens on the main menu.
        if (!AsksConsent())
            expected.push_back(MainMenu);
        if (isLong)
            expected.insert(expected.end(), GetParam().longRunReaches.begin(), GetParam().longRunReaches.end());
        for (std::string_view screen : expected)
            if (!_watch.screens().contains(std::string(screen)))
                missed.push_back(screen);
        EXPECT_THAT(missed, testing::IsEmpty())
            << "The monkey missed screens and popups that stage " << GetParam().name << " is known to reach.";
    }

private:
    /// The commands that a finding shows: enough to see the way into a screen that there is no way out of.
    static constexpr int KeptCommands = 150;

    void Step() {
        // A tester opens the panel more often than the world changes, and ads come and go more often than the network.
        const int stirs = GetParam().world == World::DebugPanel || GetParam().world == World::FlakyAds
                              ? MovesBetweenStirs / 3
                              : MovesBetweenStirs;
        if (GetParam().world != World::Calm && _moves.Between(1, stirs) == 1)
            Stir();
        const DriverAnswer seen = Send("screen");
        Look(seen);
        const DriverAnswer screen = InReach(seen);
        const std::optional<MonkeyMove> favoured = Favoured(screen);
        MonkeyMove move = favoured ? *favoured : _moves.Next(screen, TrySend("board"), IsTutorial());
        if (Spares() && (move.line.starts_with("link ") || LandsOnASpared(move.line)))
            move = {"wait 0.5"};
        // A quit on a level won counts the win, and the start after it goes past the rating that the level's end
        // offers.
        if (move.restarts() && WaitsFor() && game().isLevelComplete())
            move = {"wait 0.5"};
        ++_moveCount;
        if (move.restarts()) {
            Remember(fmt::format("(restart after {:.0f} s)", move.secondsAway));
            RestartKeepingProgress(move.secondsAway);
        } else {
            for (size_t begin = 0; begin <= move.line.size();) {
                const size_t end = std::min(move.line.find('\n', begin), move.line.size());
                Do(move.line.substr(begin, end - begin));
                begin = end + 1;
            }
            if (move.resumes)
                Do("resume");
        }
        CountFrames();
        const DriverAnswer after = Send("screen");
        Look(after);
        Expect(_watch.Check(Send("stats"), after, Balance(), Keys()));
    }

    /// The `screen` answer without the controls that the player spares for now.
    DriverAnswer InReach(DriverAnswer screen) const {
        if (GetParam().spares.empty() || !Spares())
            return screen;
        std::erase_if(screen["controls"].get_ref<DriverAnswer::array_t&>(), [](const DriverAnswer& control) {
            return std::ranges::any_of(GetParam().spares, [&](std::string_view spared) {
                return control["path"].get_ref<const std::string&>().ends_with(spared);
            });
        });
        return screen;
    }

    /// Whether its player still leaves its spared controls and the links to other levels alone.
    bool Spares() const { return !HasReachedThePurpose() || WaitsFor(); }

    /// Whether the screen that its player spares its controls for besides its purpose has still to come.
    bool WaitsFor() const {
        return !GetParam().sparedFor.empty() && !_watch.screens().contains(std::string(GetParam().sparedFor));
    }

    /// Whether a tap lands on a control that its player spares, as the game's picking finds it: the controls it aims
    /// at are in reach already, but a tap anywhere may fall on a wide row (the settings' rate row).
    static bool LandsOnASpared(const std::string& line) {
        double x = 0, y = 0;
        if (GetParam().spares.empty() || line.find('\n') != std::string::npos ||
            std::sscanf(line.c_str(), "tap %lf %lf", &x, &y) != 2)
            return false;
        const SceneObject* control = Picking::ControlAt(DriverPixels::ToScreen(x, y));
        return control && std::ranges::any_of(GetParam().spares, [&](std::string_view spared) {
                   return control->path().ends_with(spared);
               });
    }

    bool HasReachedThePurpose() const {
        return std::ranges::all_of(GetParam().purpose, [&](std::string_view screen) {
            return _watch.screens().contains(std::string(screen));
        });
    }

    /// A move toward what the stage exists for, now and then: a careful move on its kind of level, or a tap on one of
    /// its favoured controls while it is in reach.
    std::optional<MonkeyMove> Favoured(const DriverAnswer& screen) {
        constexpr int MovesBetweenFavours = 4;
        const bool inSight = screen["modals"].empty() && screen["ad"] != true;
        // A challenge lost is mostly tried again, and the video that pays for it sat through.
        if (GetParam().aims == Aim::Challenge && !screen["modals"].empty() &&
            screen["modals"].back() == ChallengeLost && (!HasReachedThePurpose() || _moves.Between(0, 3) > 0)) {
            // A video pays once it has played for a few seconds, and is closed then.
            constexpr double VideoSeconds = 3.5;
            for (const DriverAnswer& control : screen["controls"])
                if (screen["ad"] == true && control["path"].get<std::string>().ends_with("/TestAdCard/Close"))
                    return MonkeyMove{fmt::format("wait {}\n{}", VideoSeconds, MonkeyMoves::TapOn(control))};
            for (const DriverAnswer& control : screen["controls"])
                if (control["path"].get<std::string>().ends_with("/RetryButton"))
                    return MonkeyMove{MonkeyMoves::TapOn(control)};
        }
        // In the second half of its run, a player still short of its purpose takes a favoured control whenever one
        // is in reach, one of them at random, so that no draw of the seed keeps it away.
        const bool presses = !HasReachedThePurpose() && 2 * _frames >= _runFrames;
        // Until it has reached what it exists for, a stage's player keeps to its kind of level whenever it is in sight,
        // and then one move in so many. Wins that are not what it exists for give way to its favours in time.
        const bool aims = HasReachedThePurpose() ? _moves.Between(1, 4) == 1 : GetParam().aims != Aim::Wins || !presses;
        if (inSight && GetParam().aims != Aim::None && aims)
            if (std::optional<MonkeyMove> aimed = Aimed())
                return aimed;
        const int favours = HasReachedThePurpose() ? MovesBetweenFavours : MovesBetweenFavours / 2;
        std::vector<std::string> inReach;
        for (const DriverAnswer& control : screen["controls"]) {
            const auto path = control["path"].get<std::string>();
            // A favoured text box is filled in while it shows its placeholder, with an address that any form takes.
            // Until the purpose has been reached, the player then waits a moment for what its move opens or sends.
            const bool isTextBox = std::ranges::find(control["scripts"], "InputField") != control["scripts"].end();
            if (isTextBox && std::ranges::none_of(screen["texts"], [&](const DriverAnswer& text) {
                    const auto& label = text["path"].get_ref<const std::string&>();
                    return label.starts_with(path + "/") && label.ends_with("/Placeholder");
                }))
                continue;
            for (std::string_view favoured : GetParam().favours)
                if (path.ends_with(favoured) && (presses || _moves.Between(1, favours) == 1)) {
                    std::string move = MonkeyMoves::TapOn(control) + (isTextBox ? "\ntype player@example.org" : "") +
                                       (HasReachedThePurpose() ? "" : "\nwait 1");
                    if (!presses)
                        return MonkeyMove{std::move(move)};
                    inReach.push_back(std::move(move));
                }
        }
        if (inReach.empty())
            return {};
        return MonkeyMove{inReach[_moves.Between(0, static_cast<int>(inReach.size()) - 1)]};
    }

    /// A careful move on the kind of level that the stage aims at, or nothing off such a level.
    std::optional<MonkeyMove> Aimed() {
        const DriverAnswer board = TrySend("board");
        if (board["ok"] != true)
            return {};
        const auto type = board["type"].get<std::string>();
        // A dish finished is eaten, and the level's end waited for.
        const DriverAnswer& flags = board["flags"];
        if (std::ranges::find(flags, "PlyfoldComplete") != flags.end())
            return Eaten();
        switch (GetParam().aims) {
        case Aim::None:
            return {};
        case Aim::Tower:
            return type == "Stack" ? AimedDrop() : std::nullopt;
        case Aim::Wins:
            return type == "Normal" ? Solved(board) : std::nullopt;
        case Aim::Challenge:
            // The levels between two challenges are won on the way to the next.
            if (type == "Normal" && !HasReachedThePurpose())
                return Solved(board);
            if (type != "Challenge")
                return {};
            // Thrown away until one has been lost, then solved until one has been won, then mostly solved.
            if (!_watch.screens().contains(std::string(ChallengeLost)) ||
                (HasReachedThePurpose() && _moves.Between(0, 3) == 0))
                return ThrownAway();
            return Solved(board);
        }
        return {};
    }

    /// Bites of the dish while it waits to be eaten, and otherwise a moment's wait for what follows.
    MonkeyMove Eaten() {
        constexpr int Bites = 3;
        const DriverAnswer screen = Send("screen");
        for (const DriverAnswer& control : screen["controls"])
            if (control["path"].get<std::string>().ends_with("/PlayerInputView")) {
                std::string taps = MonkeyMoves::TapOn(control);
                for (int bite = 1; bite < Bites; ++bite)
                    taps += "\n" + MonkeyMoves::TapOn(control);
                return {taps};
            }
        return {"wait 0.5"};
    }

    /// The board's solution, once it has settled, and then time for the dish to reach its plate.
    static std::optional<MonkeyMove> Solved(const DriverAnswer& board) {
        const std::string drags = SolutionDrags(board, IsTutorial());
        if (drags.empty())
            return {};
        return MonkeyMove{"wait 1\n" + drags + "\nwait 1.5"};
    }

    /// Folds at random until the challenge is lost, or its board has no fold left.
    MonkeyMove ThrownAway() {
        constexpr int MostDrags = 30;
        for (int drags = 0; drags < MostDrags && !game().isLevelFailed(); ++drags) {
            const DriverAnswer board = TrySend("board");
            if (board["ok"] != true || board["stacks"].size() < 2 || board["type"] != "Challenge")
                break;
            Do(_moves.DragStack(board["stacks"]).line);
        }
        return {"wait 1"};
    }

    /// Waits for the next slice and for it to come right over the top of the tower, and drops it there. A player who
    /// sees something open over the tower in the meantime gives up, and makes the next move on what is open then.
    std::optional<MonkeyMove> AimedDrop() {
        // Within the game's grace distance, and more than the slice moves in a frame at its fastest.
        constexpr float Near = 0.13f;
        constexpr int MostFrames = 240;
        const MonkeyMove givenUp{"wait 0.016"};
        // The tower's input, while nothing covers the tower.
        const auto input = [this]() -> std::optional<DriverAnswer> {
            const DriverAnswer screen = Send("screen");
            Look(screen);
            if (!screen["modals"].empty() || screen["ad"] == true)
                return {};
            for (const DriverAnswer& control : screen["controls"])
                if (control["path"].get<std::string>().ends_with("/StackPlayerInputView"))
                    return control;
            return {};
        };
        const auto offset = [] {
            if (!game().hasHighestStackBlock() || !game().highestStackBlock().Value || !game().hasDropBounds() ||
                !game().hasStackHeight())
                return std::numeric_limits<float>::infinity();
            const Vector3 at =
                game().highestStackBlock().Value->transform().position() - game().dropBounds().Value.center();
            return glm::abs(glm::dot(at, Plyfold::StackingRules::SlideDirection(game().stackHeight().Value)));
        };
        // The next slice comes within a second.
        constexpr int FramesToTheNext = 60;
        std::optional<DriverAnswer> tap = input();
        for (int frames = 0; frames < FramesToTheNext && !tap; ++frames, tap = input())
            Do("wait 0.016");
        if (!tap)
            return givenUp;
        for (int frames = 0; frames < MostFrames && offset() > Near; ++frames) {
            Do("wait 0.016");
        }
        // The frames waited may have brought a popup over the tower, or moved the input with the screen.
        tap = input();
        if (!tap)
            return givenUp;
        return MonkeyMove{MonkeyMoves::TapOn(*tap)};
    }

    /// Closes the game and starts it again, and checks that neither the quit nor the start lost what had been saved.
    void RestartKeepingProgress(double secondsAway) {
        const std::vector<std::string> keys = MonkeyWatch::ProgressKeys();
        // What the game holds is in the store only after its systems' next pass: a price paid or a reward taken in
        // the last frame is saved then, with what it bought. The pause gives them that pass, as the quit would have
        // done first; the quit that follows goes the same way from there.
        Do("pause");
        const MonkeyWatch::Progress held = MonkeyWatch::Saved(keys);
        Quit();
        DataFolder::Open(options.data);
        Settings::Load();
        const MonkeyWatch::Progress stored = MonkeyWatch::Saved(keys);
        RestartProcess();
        options.clock += secondsAway;
        Start();
        ++_restarts;
        _processFrames = 0;
        Expect(MonkeyWatch::Lost("the quit", held, stored, false));
        Expect(MonkeyWatch::Lost("the start", stored, MonkeyWatch::Saved(keys), true));
    }

    /// A move of the world around the game.
    void Stir() {
        switch (GetParam().world) {
        case World::Calm:
            return;
        case World::FlakyAds: {
            // Mostly ads that play; now and then none to be had, or one that fails as it shows.
            // None to be had until a player has been told so.
            const int roll = HasReachedThePurpose() ? _moves.Between(0, 5) : 0;
            return WriteServices(fmt::format(R"({{"noFill": {}, "displayFails": {}}})", roll == 0, roll == 1));
        }
        case World::FlakyNetwork:
            if (_offline) {
                if (_frames >= _outageEnds)
                    Reconnect();
                return;
            }
            if (_moves.Between(0, 1) == 0)
                return Reconnect();
            // Mostly a short outage; now and then one that outlasts a good check's interval and the failed checks
            // after it, so that the game goes offline.
            return GoOffline(_moves.Between(0, 2) == 0 ? _moves.Real(40, 90) : _moves.Real(2, 20));
        case World::FlakyDataRequests: {
            const int status = !HasReachedThePurpose() || _moves.Between(0, 3) == 0 ? 500 : 200;
            Remember(fmt::format("(deletions answered with {})", status));
            return _dataRequests->Serve("/delete", {.status = status});
        }
        case World::DebugPanel: {
            // Only looked at: its options may wipe the save on purpose.
            Do("key F1");
            if (Input::overlay())
                _watch.SeeOverlay("DebugPanel");
            Do(fmt::format("wait {:.2f}", _moves.Real(0.05, 2)));
            if (Input::overlay())
                Do("key F1");
            return;
        }
        }
    }

    /// Takes the network away for so many seconds of the game's clock.
    void GoOffline(double seconds) {
        _offline = true;
        _outageEnds = _frames + static_cast<int64_t>(seconds * 60);
        _network->Serve("/ping", {.status = 503});
        WriteServices(R"({"networkClass": "offline"})");
    }

    void Reconnect() {
        _offline = false;
        // A server that asks the game to slow down has been reached too.
        _network->Serve("/ping", {.status = _moves.Between(0, 3) == 0 ? 429 : 200});
        WriteServices(fmt::format(R"({{"networkClass": "{}"}})", _moves.Between(0, 1) == 0 ? "data" : "wifi"));
    }

    void WriteServices(const std::string& behaviour) {
        Remember("(services.json: " + behaviour + ")");
        std::ofstream(options.data / "services.json") << behaviour;
    }

    /// Notes what is open, and what shows above it, and counts the times that the offline popup comes up.
    void Look(const DriverAnswer& screen) {
        _watch.See(screen);
        const bool offline = std::ranges::find(screen["modals"], "ReachabilityPopup") != screen["modals"].end();
        if (offline && !_showsOffline && _hasBeenOffline)
            ++_laterOfflinePopups;
        _hasBeenOffline = _hasBeenOffline || offline;
        _showsOffline = offline;
        if (app().isAsyncLoading())
            _watch.SeeOverlay("AsyncLoading");
    }

    /// A level started twice from its start by a link, and compared each time it is settled, so that even a short run
    /// compares a level with the same one played before.
    void PlayALevelAgain() {
        constexpr int Level = 5;
        for (int time = 0; time < 2; ++time) {
            Do(fmt::format("link plyfold://open?level={}", Level));
            ReturnToLevel();
        }
    }

    /// For a stage that aims at towers or challenges, the level of that kind that its save opens on, started twice
    /// from its start as a tester starts it again: the level before it is won, and the game closed on its popup, so
    /// that even a short run compares that kind with itself. A challenge is taken back to the one that was due the
    /// first time, since each one seen counts on to the next.
    void PlayItsKindAgain() {
        if (GetParam().aims != Aim::Tower && GetParam().aims != Aim::Challenge)
            return;
        const int32_t level = std::get<int32_t>(GetParam().save.at("Plyfold.CompletedLevels")) + 1;
        const int64_t challenge = Send("option ChallengeLevel")["value"];
        for (int time = 0; time < 2; ++time) {
            if (GetParam().aims == Aim::Challenge)
                Do(fmt::format("option ChallengeLevel {}", challenge));
            Do(fmt::format("option Level {}", level));
            Do("option LevelComplete");
            Do("option Unload");
            Do("option Plyfold");
            ReturnToLevel();
        }
    }

    /// Leaves whatever is open by the way a player would, until a level can be played.
    void ReturnToLevel() {
        // Enough to sit through a few ads and the entrances of a few popups.
        constexpr int MostTries = 150;
        for (int tries = 0; tries < MostTries; ++tries) {
            // A player held behind the offline popup waits for the network to come back.
            if (_offline && tries == MostTries / 3) {
                if (_frames < _outageEnds)
                    Do(fmt::format("wait {:.1f}", static_cast<double>(_outageEnds - _frames) / 60));
                Reconnect();
            }
            if (OnPlainLevel()) {
                Do("wait 2");
                CountFrames();
                if (!OnPlainLevel())
                    continue;
                // A normal board is compared with itself at the same count of stacks, a challenge with any other at
                // that count, and a tower with any other at the same height, so that each comes back often enough.
                const DriverAnswer board = Send("board");
                const auto type = board["type"].get<std::string>();
                const int size =
                    type == "Stack" ? game().stackHeight().Value : static_cast<int>(board["stacks"].size());
                const std::string level = type == "Normal" ? std::to_string(board["picture"].get<int>()) : "";
                Expect(_watch.Compare(type, level, size, Send("stats")));
                return;
            }
            Do(WayOut(tries));
            if (tries % 4 == 3)
                Do("wait 1");
            CountFrames();
        }
        Expect(fmt::format("no way back to a playable level; the screen: {}", Send("screen").dump()));
    }

    std::string WayOut(int tries) {
        const DriverAnswer screen = Send("screen");
        // A player held at the start by the consent popup answers it, once it has looked at what it asks if that is
        // what the stage exists for: old enough, and on. Its start button is in reach only once the age switch is on.
        if (!screen["modals"].empty() && screen["modals"].back().get_ref<const std::string&>() == ConsentPopup) {
            const auto ageIsOn = std::ranges::any_of(screen["switches"], [](const DriverAnswer& toggle) {
                return toggle["path"].get_ref<const std::string&>().ends_with("/AgeSwitch") && toggle["on"] == true;
            });
            // What it offers to read, by the popup and the button that opens it.
            constexpr std::array<std::array<std::string_view, 2>, 2> Reads{
                {{"GdprDetailsPopup", "/Content/DetailsButton"}, {"GdprPrivacyPolicyPopup", "/AgeDetailsButton"}}};
            std::string_view next = ageIsOn ? "/StartButton" : "/AgeButton";
            for (const auto& [popup, opener] : Reads)
                if (std::ranges::find(GetParam().purpose, popup) != GetParam().purpose.end() &&
                    !_watch.screens().contains(std::string(popup))) {
                    next = opener;
                    break;
                }
            for (const DriverAnswer& control : screen["controls"])
                if (control["path"].get<std::string>().ends_with(next))
                    return MonkeyMoves::TapOn(control);
        }
        // An ad is mostly sat through: closed early, it pays nothing, and the button that showed it is still there.
        if (screen["ad"] == true && _moves.Between(1, 6) > 1)
            return "wait 1";
        // A player looks for the way forward or out first, and else taps what there is.
        constexpr std::array Ways{"play", "close",   "continue", "claim",   "collect",
                                  "save", "confirm", "back",     "nothanks"};
        for (const char* way : Ways)
            for (const DriverAnswer& control : screen["controls"]) {
                const auto path = control["path"].get<std::string>();
                std::string name = path.substr(path.rfind('/') + 1);
                std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
                if (name.find(way) != std::string::npos && _moves.Between(0, 2) > 0)
                    return MonkeyMoves::TapOn(control);
            }
        // What it taps at random is what it would tap in play: never what it spares, which is no way back.
        const DriverAnswer inReach = InReach(screen);
        const DriverAnswer& controls = inReach["controls"];
        if (tries % 3 == 0 || controls.empty())
            return "back";
        return MonkeyMoves::TapOn(controls[_moves.Between(0, int(controls.size()) - 1)]);
    }

    bool OnPlainLevel() {
        const DriverAnswer screen = Send("screen");
        Look(screen);
        if (!screen["modals"].empty() || screen["ad"] == true)
            return false;
        const DriverAnswer board = TrySend("board");
        if (board["ok"] != true)
            return false;
        // A tower is playable while a slice is to be dropped.
        if (board["type"] == "Stack" && !game().hasStackHeight())
            return false;
        for (const DriverAnswer& flag : board["flags"])
            if (flag != "NoMoreMoves" && flag != "WrongMove")
                return false;
        return true;
    }

    void Do(const std::string& line) {
        Remember(line);
        Send("{}", line);
    }

    void Remember(std::string line) {
        if (_traces)
            fmt::print(stderr, "> {}\n", line);
        _recent.push_back(std::move(line));
        if (_recent.size() > KeptCommands)
            _recent.pop_front();
    }

    void CountFrames() {
        const int64_t frames = Send("stats")["frames"];
        _frames += frames - _processFrames;
        _processFrames = frames;
    }

    void Expect(const std::string& problem) {
        if (problem.empty())
            return;
        std::string recent;
        for (const std::string& line : _recent)
            recent += "\n    " + line;
        Report();
        ADD_FAILURE() << fmt::format("Seed {}, stage {}, move {}, frame {}: {}.\nThe last commands:{}", _seed,
                                     GetParam().name, _moveCount, _frames, problem, recent);
        if (!_keepsGoing)
            throw std::runtime_error("the monkey stopped");
    }

    static bool IsTutorial() {
        return game().hasCurrentLevel() && game().currentLevel().Value < config().plyfold().TutorialLevels();
    }
    static uint64_t StageNumber() {
        const auto& stages = Stages();
        return static_cast<uint64_t>(std::ranges::find(stages, GetParam().name, &Stage::name) - stages.begin());
    }
    static bool AsksConsent() {
        return LocaleService::NeedsGdprConsent(GetParam().country) &&
               !GetParam().save.contains("Tessaro.Gdpr.Consent.Age");
    }
    static std::set<std::string>& Reached() {
        static std::set<std::string> reached;
        return reached;
    }
    static int64_t Balance() { return game().hasCurrency() ? game().currency().Value : 0; }
    static int64_t Keys() { return game().hasKeys() ? game().keys().Value : 0; }

    uint64_t _seed;
    bool _keepsGoing, _traces;
    MonkeyMoves _moves;
    MonkeyWatch _watch;
    /// The reachability checks' server, for a stage whose network drops.
    std::optional<LoopbackServer> _network;
    /// The server that takes requests to delete the player's data, for a stage whose requests fail now and then.
    std::optional<LoopbackServer> _dataRequests;
    bool _offline = false;
    std::deque<std::string> _recent;
    /// The frame at which the network comes back.
    int64_t _outageEnds = 0;
    int64_t _frames = 0, _processFrames = 0, _nextReport = FramesBetweenReports;
    /// The frames that the run plays.
    int64_t _runFrames = 0;
    int _moveCount = 0, _restarts = 0;
    /// Whether the offline popup is up, whether it has been, and how often it has come up again since.
    bool _showsOffline = false, _hasBeenOffline = false;
    int _laterOfflinePopups = 0;
};

TEST_P(MonkeyRunTest, KeepsEveryRuleAndAWayBackToALevel) {
    SetUpStage();
    const int64_t frames = FromEnvironment("PLYFOLD_MONKEY_FRAMES", GetParam().shortRunFrames);
    Play(frames);
    ExpectTheReach(frames);
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyRunTest, testing::ValuesIn(Stages()),
                         [](const testing::TestParamInfo<Stage>& stage) { return std::string(stage.param.name); });

} // namespace
