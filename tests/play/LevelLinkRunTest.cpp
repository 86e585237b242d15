// A level link that comes while a level is ending waits for the end popup, which still pays.
#include "harness/RewardTest.h"

namespace {

class LevelLinkRunTest : public RewardTest {
protected:
    /// Wins the level shown as 1, sends a link to the level shown as `linked` before the popup or while it is open,
    /// and closes the popup.
    void LinkAtTheEnd(int linked, bool isPopupOpen) {
        PlayLevel(1);
        WinLevel();
        if (isPopupOpen)
            WaitForModal(CompletePopup);
        Send("link plyfold://open?level={}", linked - 1);
        RunFrames(10);
        WaitForModal(CompletePopup);
        WaitUntil([this] { return CanTap("ContinueButton"); });
        Tap("ContinueButton");
        WaitForBoard();
        EXPECT_EQ(Balance(), Coins) << "the popup paid on closing";
        EXPECT_EQ(Send("board")["level"], linked) << "the link's level is played next";
    }
};

TEST_F(LevelLinkRunTest, ALinkBeforeTheEndPopupWaitsForIt) {
    LinkAtTheEnd(7, /*isPopupOpen=*/false);
}

TEST_F(LevelLinkRunTest, ALinkUnderTheEndPopupTakesThePlaceOfItsNextLevel) {
    LinkAtTheEnd(5, /*isPopupOpen=*/true);
}

TEST_F(LevelLinkRunTest, ALinkDuringPlayStartsItsLevelAtOnce) {
    PlayLevel(1);
    Send("link plyfold://open?level=3");
    WaitForBoard();
    EXPECT_EQ(Send("board")["level"], 4);
    EXPECT_EQ(Balance(), 0);
}

} // namespace
