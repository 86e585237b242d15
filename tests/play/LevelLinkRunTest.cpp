// A level link that comes while a level is ending waits for the end popup, which still pays, and then starts in place
// of what the popup would have started, with no title card of a special level that is not played.
#include "game/level/LevelService.h"
#include "harness/LevelEvents.h"
#include "harness/RewardTest.h"
#include "ui/text/Localization.h"

#include <set>

namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Not;

class LevelLinkRunTest : public RewardTest {
protected:
    /// Plays from the level shown as 1 and wins the one shown as `won`, sends a link to the level shown as `linked`
    /// before the popup or while it is open, and closes the popup.
    void LinkAtTheEnd(int linked, bool isPopupOpen, int won = 1) {
        PlayLevel(1);
        for (int level = 1; level < won; ++level) {
            WinLevel();
            WaitForModal(CompletePopup);
            Tap("ContinueButton");
            WaitForBoard();
        }
        WinLevel();
        if (isPopupOpen)
            WaitForModal(CompletePopup);
        Send("link plyfold://open?level={}", linked - 1);
        RunFrames(10);
        WaitForModal(CompletePopup);
        WaitUntil([this] { return CanTap("ContinueButton"); });
        const auto events = LevelEvents::Record();
        const int32_t levels = game().totalLevels().Value, starts = gameState().totalLevelStarts().Value;
        const int32_t challenge = LevelService::ChallengeCurrentLevel(),
                      stacking = LevelService::StackingCurrentLevel();
        Tap("ContinueButton");
        std::set<std::string> shown;
        for (int frame = 0; frame < SecondsOfShownTexts * 60; ++frame) {
            RunFrames();
            std::ranges::copy(Texts(), std::inserter(shown, shown.end()));
        }
        const Localization& text = *app().localization().value;
        EXPECT_THAT(shown, Each(Not(AnyOf(text.Item("Challenge.Fade.Title"), text.Item("Stacking.Fade.Title")))))
            << "the link's level comes in as a normal one, with no title card";
        WaitForBoard();
        Wait(1);
        EXPECT_EQ(Balance(), won * Coins) << "the popup paid on closing";
        EXPECT_EQ(Send("board")["level"], linked) << "the link's level is played next";
        EXPECT_EQ(LevelService::CompletedLevels(), linked - 1);
        std::erase_if(*events, [](const std::string& line) { return !line.starts_with("start"); });
        EXPECT_THAT(*events, ElementsAre(fmt::format("start {}", linked))) << "nothing else starts";
        EXPECT_EQ(game().totalLevels().Value, levels + 1);
        EXPECT_EQ(gameState().totalLevelStarts().Value, starts + 1);
        EXPECT_EQ(LevelService::ChallengeCurrentLevel(), challenge) << "the challenge that was due is still to come";
        EXPECT_EQ(LevelService::StackingCurrentLevel(), stacking);
    }

private:
    /// Longer than a special level's title card is up.
    static constexpr double SecondsOfShownTexts = 1.5;
};

TEST_F(LevelLinkRunTest, ALinkBeforeTheEndPopupWaitsForIt) {
    LinkAtTheEnd(7, /*isPopupOpen=*/false);
}

TEST_F(LevelLinkRunTest, ALinkUnderTheEndPopupTakesThePlaceOfItsNextLevel) {
    LinkAtTheEnd(5, /*isPopupOpen=*/true);
}

TEST_F(LevelLinkRunTest, ALinkUnderTheEndPopupTakesThePlaceOfTheChallengeThatWasDue) {
    Set("Plyfold Config:ChallengeStart", 2);
    LinkAtTheEnd(9, /*isPopupOpen=*/true, /*won=*/2);
}

// A link lives only in memory, so a game closed while it waits comes up on the challenge that the win was due for.
TEST_F(LevelLinkRunTest, AQuitWhileALinkWaitsKeepsTheChallengeThatWasDue) {
    Set("Plyfold Config:ChallengeStart", 2);
    PlayLevel(1);
    WinLevel();
    WaitForModal(CompletePopup);
    Tap("ContinueButton");
    WaitForBoard();
    WinLevel();
    WaitForModal(CompletePopup);
    Send("link plyfold://open?level=8");
    RunFrames(10);
    Quit();
    Boot();
    Tap("PlayButton");
    WaitForBoard();
    EXPECT_EQ(Send("board")["type"].get<std::string>(), LevelType::Challenge);
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    EXPECT_EQ(Balance(), 2 * Coins);
}

TEST_F(LevelLinkRunTest, ALinkUnderTheEndPopupTakesThePlaceOfTheStackingLevelThatWasDue) {
    Set("Plyfold Config:StartStackLevel", 2);
    LinkAtTheEnd(9, /*isPopupOpen=*/true, /*won=*/2);
}

TEST_F(LevelLinkRunTest, ALinkDuringPlayStartsItsLevelAtOnce) {
    PlayLevel(1);
    Send("link plyfold://open?level=3");
    WaitForBoard();
    EXPECT_EQ(Send("board")["level"], 4);
    EXPECT_EQ(Balance(), 0);
}

} // namespace
