#include "ChallengeTest.h"
#include "app/hosting/GameSwitcherService.h"
#include "harness/LevelEvents.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/SettingsFile.h"
#include "platform/vendors/ServiceBehaviour.h"
#include "progression/challenge/Challenges.h"
#include "ui/widgets/UiButtonBase.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using ChallengeFlowTest = ChallengeTest;

/// Clicks past anything that covers the button, as a tap does that comes before the cover.
void ClickAtOnce(std::string_view name) {
    for (const auto& button : Scenes::FindAll<UiButtonBase>())
        if (button->gameObject().name() == name && button->isActiveAndEnabled())
            button->OnPointerClick({});
}

TEST_F(ChallengeFlowTest, AChallengeIsAnnouncedWonPaidAndRemembered) {
    Set("Plyfold Config:ChallengeStart", 2);
    Win(1);
    Tap("ContinueButton");
    WaitForBoard();
    WinLevel();
    Tap("ContinueButton");
    WaitForText("More bread");
    Wait(0.6);
    EXPECT_FALSE(CanTap("PauseButton"));
    WaitForBoard();
    EXPECT_EQ(Playing(), "Challenge 0");
    EXPECT_TRUE(ShowsText("Challenge 1"));
    EXPECT_FALSE(CanTap("RestartButton") || CanTap("SkipButton"));

    const auto events = LevelEvents::Record();
    FinishDish();
    Wait(1);
    EXPECT_FALSE(CanTap("GiveUpButton"));
    EatDish();
    ClickAtOnce("GiveUpButton");
    WaitForModal(WonPopup);
    WaitForText("x85");
    Tap("ContinueButton");
    ClickAtOnce("ContinueButton");
    WaitForBoard();
    Wait(1);
    EXPECT_THAT(*events, ElementsAre("challenge_complete 85 to 125 challenge_1", "start 3"));
    EXPECT_TRUE(CanTap("RestartButton"));
    EXPECT_FALSE(CanTap("GiveUpButton"));

    Quit();
    Boot();
    RunFrames(2);
    EXPECT_EQ(Playing(), "Normal 3");
    EXPECT_EQ(Balance(), 125);
    EXPECT_EQ(LevelService::ChallengeCurrentLevel(), 1);
    EXPECT_EQ(StateOf(0), ChallengeState::Completed);
    EXPECT_TRUE(Challenge(0).isChallengeRewardClaimed());
    EXPECT_EQ(StateOf(1), ChallengeState::Unavailable);
    EXPECT_EQ(Settings::GetInt("Plyfold.Challenge.0.State"), 4);
}

TEST_F(ChallengeFlowTest, ARepeatedChallengeShowsTheHalfRewardThatItPays) {
    SeedSave({{"Challenge.Level", 5}, {"Plyfold.Challenge.2.RewardClaimed", 1}});
    PlayChallenge();
    EXPECT_EQ(Playing(), "Challenge 2");
    EXPECT_TRUE(ShowsText("Challenge 6"));
    WinLevel();
    WaitForText("x47");
    Tap("ContinueButton");
    EXPECT_EQ(Balance(), 47);
}

// Only the level-end popups of other levels pay the win's own coins, so a challenge's popup leaves nothing owed.
TEST_F(ChallengeFlowTest, AQuitUnderTheWonPopupPaysOnlyTheReward) {
    PlayChallenge();
    WinLevel();
    WaitForModal(WonPopup);
    WaitForText("x85");
    Wait(1.5);
    Quit();
    Boot();
    EXPECT_EQ(Balance(), 85);
}

// A win that its popup never paid, such as one cut short by a level link, is paid when the next win is marked.
TEST_F(ChallengeFlowTest, ASecondWinMarkedBeforeTheFirstWasPaidPaysBoth) {
    Boot();
    Challenges::OweReward(game(), Challenge(0));
    Challenges::OweReward(game(), Challenge(1));
    RunFrames(2);
    EXPECT_EQ(Balance(), 85);
    EXPECT_TRUE(Challenge(0).isChallengeRewardClaimed());
    Challenges::PayOwedReward(game());
    RunFrames(2);
    EXPECT_EQ(Balance(), 85 + 90);
}

struct QuitAfterWin {
    const char* name;
    bool isReplay;
    /// Counted from the win, or else from the popup's first frame.
    bool isBeforePopup;
    double seconds;
};

class ChallengeQuitTest : public ChallengeTest, public testing::WithParamInterface<QuitAfterWin> {};

// The win is stored at once, so a quit at any moment after it stores the reward too, and only once.
TEST_P(ChallengeQuitTest, AQuitAfterAWinStoresItsRewardOnce) {
    const QuitAfterWin& quit = GetParam();
    const int32_t paid = quit.isReplay ? 47 : 85;
    if (quit.isReplay)
        SeedSave({{"Challenge.Level", 5}, {"Plyfold.Challenge.2.RewardClaimed", 1}});
    PlayChallenge();
    const int32_t ordinal = LevelService::ChallengeCurrentLevel();
    const int32_t index = LevelService::CurrentLevel();
    WinLevel();
    if (!quit.isBeforePopup)
        WaitForModal(WonPopup);
    Wait(quit.seconds);
    Quit();
    Boot();
    EXPECT_EQ(LevelService::ChallengeCurrentLevel(), ordinal + 1);
    EXPECT_EQ(Balance(), paid);
    EXPECT_TRUE(Challenge(index).isChallengeRewardClaimed()) << "so that the next win pays half";
    Quit();
    Boot();
    EXPECT_EQ(Balance(), paid);
}

INSTANTIATE_TEST_SUITE_P(Moments, ChallengeQuitTest,
                         testing::Values(QuitAfterWin{"BeforeThePopup", false, true, 0.2},
                                         QuitAfterWin{"AsThePopupOpens", false, false, 0.2},
                                         QuitAfterWin{"AfterTheCoinsLand", false, false, 1.5},
                                         QuitAfterWin{"ReplayBeforeThePopup", true, true, 0.2},
                                         QuitAfterWin{"ReplayAsThePopupOpens", true, false, 0.2},
                                         QuitAfterWin{"ReplayAfterTheCoinsLand", true, false, 1.5}),
                         [](const testing::TestParamInfo<QuitAfterWin>& info) { return std::string(info.param.name); });

// A kill may come between any two frames. From the last bite until the coins have landed, a start from the save
// would pay the reward exactly once if the win is in it, and not at all if it is not.
TEST_F(ChallengeFlowTest, NoFrameSavesAChallengeWinWithoutItsRewardOrWithItTwice) {
    constexpr int Reward = 85, Frames = 150;
    PlayChallenge();
    FinishDish();
    bool wasPaid = false;
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame < 3)
            Tap("PlayerInputView");
        else
            RunFrames();
        const SettingValues saved = SettingsFile::Read(options.data / "settings.db");
        const auto read = [&saved](const char* key) {
            const auto found = saved.find(key);
            return found == saved.end() ? 0 : std::get<int64_t>(found->second);
        };
        // The win moves the player on to the next challenge.
        const bool isWon = read("Challenge.Level") > 0;
        const bool isOwed = saved.contains("Plyfold.Challenge.RewardOwed");
        const int64_t coins = read("Game.Currency");
        EXPECT_EQ(coins + (isOwed ? Reward : 0), isWon ? Reward : 0) << "frame " << frame;
        EXPECT_EQ(read("Plyfold.Challenge.0.RewardClaimed"), coins == Reward ? 1 : 0) << "frame " << frame;
        wasPaid = wasPaid || coins == Reward;
    }
    EXPECT_TRUE(wasPaid) << "the coins did not land within " << Frames << " frames";
}

struct StartAfterAKill {
    const char* name;
    std::map<std::string, std::variant<int32_t, float, std::string>> save;
    int32_t paid;
};

class ChallengeKillTest : public ChallengeTest, public testing::WithParamInterface<StartAfterAKill> {};

// What a kill after a win can leave: the mark of the reward still owed, with the win's state or, a pass before that is
// stored, without it. The next start completes the challenge and pays what is owed, once, and takes the mark off.
TEST_P(ChallengeKillTest, TheNextStartPaysWhatTheWinOwesOnce) {
    const StartAfterAKill& kill = GetParam();
    SeedSave(kill.save);
    for (int start = 0; start < 2; ++start) {
        Boot();
        EXPECT_EQ(Balance(), kill.paid) << "start " << start;
        if (kill.paid > 0) {
            EXPECT_EQ(StateOf(0), ChallengeState::Completed);
            EXPECT_TRUE(Challenge(0).isChallengeRewardClaimed());
        }
        EXPECT_FALSE(game().hasChallengeRewardOwed());
        Quit();
    }
    const SettingValues saved = SettingsFile::Read(options.data / "settings.db");
    EXPECT_FALSE(saved.contains("Plyfold.Challenge.RewardOwed"));
    EXPECT_EQ(saved.at("Game.Currency"), SettingValue(int64_t{kill.paid}));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, ChallengeKillTest,
    testing::Values(
        StartAfterAKill{"AWin", {{"Plyfold.Challenge.RewardOwed", 0}, {"Plyfold.Challenge.0.State", 4}}, 85},
        StartAfterAKill{"AReplayedWin",
                        {{"Plyfold.Challenge.RewardOwed", 0},
                         {"Plyfold.Challenge.0.State", 4},
                         {"Plyfold.Challenge.0.RewardClaimed", 1}},
                        42},
        StartAfterAKill{
            "AWinWhoseStateIsNotStoredYet", {{"Plyfold.Challenge.RewardOwed", 0}, {"Challenge.Level", 1}}, 85},
        StartAfterAKill{"AnUnreadableMark",
                        {{"Plyfold.Challenge.RewardOwed", std::string("zero")}, {"Plyfold.Challenge.0.State", 4}},
                        0},
        StartAfterAKill{
            "NoSuchChallenge", {{"Plyfold.Challenge.RewardOwed", 99}, {"Plyfold.Challenge.0.State", 4}}, 0}),
    [](const testing::TestParamInfo<StartAfterAKill>& info) { return std::string(info.param.name); });

TEST_F(ChallengeFlowTest, AWrongFoldLosesAndAVideoBuysOneRetry) {
    PlayChallenge();
    FoldBreadOntoBread();
    RunFrames(2);
    ClickAtOnce("GiveUpButton");
    WaitForModal(LostPopup);
    WaitForText("No More Moves");
    EXPECT_EQ(StateOf(0), ChallengeState::Failed);
    EXPECT_EQ(LevelService::ChallengeCurrentLevel(), 1);

    Wait(4);
    const auto events = LevelEvents::Record();
    Tap("RetryButton");
    ClickAtOnce("RetryButton");
    ClickAtOnce("ContinueButton");
    Wait(4);
    Tap("Close");
    WaitForBoard();
    Wait(1);
    EXPECT_THAT(*events, ElementsAre("start 1"));
    EXPECT_THAT(Modals(), ElementsAre());
    EXPECT_EQ(Playing(), "Challenge 0");
    EXPECT_EQ(game().currentLevelMetaData().Data->Retries, 2);
    EXPECT_EQ(game().currentLevelMetaData().Data->Fails, 1);

    WinLevel();
    Tap("ContinueButton");
    WaitForBoard();
    EXPECT_EQ(Playing(), "Normal 11");

    Quit();
    Boot();
    RunFrames(2);
    EXPECT_EQ(Playing(), "Normal 11");
    EXPECT_EQ(Balance(), 85);
    EXPECT_EQ(StateOf(0), ChallengeState::Completed);
    EXPECT_EQ(LevelService::ChallengeCurrentLevel(), 2);
    const std::string statistics = Settings::GetString("Plyfold.Level.Challenge.0.MetaData");
    EXPECT_THAT(statistics, HasSubstr(R"("Fails":1,)"));
    EXPECT_THAT(statistics, HasSubstr(R"("Retries":2,)"));
}

TEST_F(ChallengeFlowTest, AVideoThatPaysNothingLeavesTheFailPopupUsable) {
    SeedSave({{"Plyfold.Challenge.0.State", 4}});
    PlayChallenge();
    FoldBreadOntoBread();
    Tap("RetryButton");
    Tap("Close");
    Wait(2);
    ServiceBehaviour::Instance().displayFails = true;
    Tap("RetryButton");
    Tap("NoAdsPopup/OkButton");

    const auto events = LevelEvents::Record();
    Tap("ContinueButton");
    ClickAtOnce("ContinueButton");
    ClickAtOnce("RetryButton");
    WaitForBoard();
    Wait(1);
    EXPECT_THAT(*events, ElementsAre("start 11"));
    EXPECT_THAT(Modals(), ElementsAre());
    EXPECT_EQ(StateOf(0), ChallengeState::Completed);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(ChallengeFlowTest, GivingUpListsTheChallengesOverTheNormalLevel) {
    SeedSave({{"Plyfold.Challenge.1.State", 1}, {"Plyfold.Challenge.2.State", 4}});
    PlayChallenge();
    Tap("GiveUpButton");
    WaitForModal(ListScreen);
    WaitForText("Not yet!");
    Wait(1);
    // Our challenges have no cost, no opening level and no kind of score, so those labels stay empty.
    EXPECT_FALSE(ShowsText("Opens at"));
    const DriverAnswer screen = Send("screen");
    for (const DriverAnswer& text : screen["texts"])
        EXPECT_THAT(text["path"].get<std::string>(), Not(AnyOf(HasSubstr("UnlockButton"), HasSubstr("ScoreLabel"))));
    EXPECT_TRUE(ShowsText("Ready for you") && ShowsText("Solved!"));
    EXPECT_EQ(LevelService::ChallengeCurrentLevel(), 0);
    Tap("CloseButton");
    WaitForBoard();
    EXPECT_EQ(Playing(), "Normal 10");

    // The level is in play again, so the next start resumes it; its win leads to the challenge again.
    Quit();
    Boot();
    RunFrames(2);
    EXPECT_EQ(Playing(), "Normal 10");
    EXPECT_EQ(StateOf(0), ChallengeState::Failed);
    EXPECT_EQ(LevelService::ChallengeCurrentLevel(), 0);
}

// A restart resumes what was in play: a level; from its popup on, the challenge that its win leads to; and after the
// challenge, the level that follows. Whether the game was quit or killed, every level is played and paid once.
TEST_F(ChallengeFlowTest, ARestartResumesTheLevelOrTheChallengeThatWasInPlay) {
    constexpr int Reward = 85;
    Set("Plyfold Config:ChallengeInterval", 10);
    Win(9);
    Tap("ContinueButton");
    WaitForBoard();
    EXPECT_EQ(RestartAndPlay(false), "Normal 10");
    WinLevel();
    WaitForModal(CompletePopup);
    EXPECT_EQ(RestartAndPlay(false), "Challenge 0") << "where the popup's Continue leads";
    EXPECT_EQ(Balance(), 2 * Coins);
    EXPECT_EQ(RestartAndPlay(true), "Challenge 0");
    WinLevel();
    WaitForModal(WonPopup);
    EXPECT_EQ(RestartAndPlay(true), "Normal 11");
    EXPECT_EQ(Balance(), 2 * Coins + Reward);
    EXPECT_EQ(LevelService::CompletedLevels(), 10);
}

// A failure saves the progress past the level that led to the challenge; a retry puts the challenge back in play.
TEST_F(ChallengeFlowTest, ARestartResumesAChallengeRetriedFromItsFailPopup) {
    const auto lose = [this] {
        FoldBreadOntoBread();
        WaitForModal(LostPopup);
    };
    PlayChallenge();
    lose();
    Wait(4);
    Tap("RetryButton");
    Wait(4);
    Tap("Close");
    WaitForBoard();
    EXPECT_EQ(RestartAndPlay(true), "Challenge 0");
    EXPECT_EQ(RestartAndPlay(false), "Challenge 0");
    EXPECT_EQ(LevelService::CompletedLevels(), 9);
    lose();
    EXPECT_EQ(RestartAndPlay(true), "Normal 11") << "the retry's end saves the progress again";
    EXPECT_EQ(LevelService::ChallengeCurrentLevel(), 2) << "each end moves the ordinal on";
    EXPECT_FALSE(Settings::HasKey("Plyfold.Challenge.Retried"));
}

TEST_F(ChallengeFlowTest, TheCardsStartOneChallengeHoweverManyAreTapped) {
    SeedSave({{"Plyfold.Challenge.1.State", 4}, {"Plyfold.Challenge.2.State", 2}});
    PlayChallenge();
    const auto events = LevelEvents::Record();
    Tap("GiveUpButton");
    ServiceBehaviour::Instance().displayFails = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("PlayAgainButton");
        Tap("NoAdsPopup/OkButton");
    }
    ServiceBehaviour::Instance().displayFails = false;
    Wait(5);
    Tap("PlayAgainButton");
    Tap("Close");
    Tap("RetryButton");
    ClickAtOnce("PlayButton");
    Wait(4);
    Tap("Close");
    WaitForBoard();
    EXPECT_EQ(Playing(), "Challenge 0");

    Tap("GiveUpButton");
    Tap("ChallengeUiViewMoves/PlayButton");
    EXPECT_FALSE(CanTap("CloseButton")) << "The blink lets taps through.";
    ClickAtOnce("PlayButton");
    ClickAtOnce("RetryButton");
    Wait(2);
    EXPECT_THAT(*events, ElementsAre("start 10", "start 1", "start 10", "start 3"));
    EXPECT_THAT(Modals(), ElementsAre());
    EXPECT_TRUE(CanTap("GiveUpButton"));
}

TEST_F(ChallengeFlowTest, OnlyTheLastRequestOfAFrameStarts) {
    PlayChallenge();
    const auto events = LevelEvents::Record();
    game().CreateEntity().AddStartChallenge(2);
    Request(-3);
    EXPECT_THAT(*events, ElementsAre("start 1"));
    EXPECT_TRUE(game().GetEntities(GameMatcher::StartChallenge).empty());
}

TEST_F(ChallengeFlowTest, AGameSwitchDuringAChallengeFreesTheUsualHud) {
    PlayChallenge();
    Send("open {}", ListScreen);
    Wait(1);
    game().ReplaceCompletedLevels(3);
    game().ReplaceHighestLevel(3);
    RunFrames();
    GameSwitcherService::Instance().SwitchGame("Plyfold");
    Wait(1);
    Tap("PlayButton");
    WaitForBoard();
    EXPECT_THAT(Texts(), Contains("Level 4"));
}

TEST_F(ChallengeFlowTest, TheHudAndTheCardsFitInEveryLanguage) {
    const auto expectAllFit = [this] {
        Wait(1);
        const DriverAnswer screen = Send("screen");
        for (const DriverAnswer& text : screen["texts"])
            EXPECT_EQ(text["clipped"], false) << text["text"];
    };
    SeedSave({{"Plyfold.Challenge.1.State", 4}, {"Plyfold.Challenge.2.State", 2}, {"Plyfold.Challenge.3.State", 1}});
    for (const char* language : {"English", "German", "French", "Spanish"}) {
        options.language = language;
        PlayChallenge();
        expectAllFit();
        Tap("GiveUpButton");
        expectAllFit();
        Quit();
    }
}

} // namespace
