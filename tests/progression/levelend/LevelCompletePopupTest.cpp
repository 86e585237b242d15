/*
 * Wins levels, closes the complete popup in many ways and checks that the coins are paid once and
 * saved in the same frame as the win or the video that earned them. Three views of the game are
 * compared: the live balance, the save file as a kill would leave it, and the recorded level
 * events with their order. Further tests open the popup directly to check its progress bar, its
 * layout and the choice of its extra button. Coins stands for the plain reward and Multiplied for
 * the one after a finished video, 20 and 60 in the texts shown.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/GameSwitcherService.h"
#include "app/modals/ModalService.h"
#include "game/level/LevelService.h"
#include "harness/LevelEvents.h"
#include "harness/RewardTest.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/storage/SettingsFile.h"
#include "progression/levelend/Celebration.h"
#include "progression/progressbars/LevelProgressView.h"

namespace {

using testing::ElementsAre;

class LevelCompletePopupTest : public RewardTest {
protected:
    void ContinueTo(int number) {
        Tap("ContinueButton");
        WaitForBoard();
        EXPECT_EQ(Send("board")["level"], number);
    }

    // Both limits are lowered to 0, so that neither free skips nor a low level number holds the ad
    // back after Continue.
    void MakeInterstitialsDue() {
        Set("App Config:AdFreeSkips", 0);
        Set("Plyfold LevelConfig:MinLevelForAds", 0);
    }

    /// As the overlay's close button does, when an ad is slow to come.
    void GiveUpWaitingForTheAd() {
        // One frame first, so that the request has put up its overlay before the flag is cleared;
        // the two frames after it let the popup come back to life under the pending ad.
        RunFrames();
        app().isAsyncLoading(false);
        RunFrames(2);
    }

    /// What a kill would leave in the save now: the balance, the levels won and the videos watched.
    struct Saved {
        int64_t coins, levels, videos;
    };
    // Reads the file on disk and not the live settings, since values that are set but not yet
    // written would be lost in a kill.
    Saved ReadSave() const {
        const SettingValues values = SettingsFile::Read(options.data / "settings.db");
        const auto read = [&values](const char* key) {
            const auto found = values.find(key);
            // A missing key reads as -1, which keeps it apart from a stored 0.
            return found == values.end() ? -1 : std::get<int64_t>(found->second);
        };
        return {read("Game.Currency"), read("Plyfold.CompletedLevels"), read("Tessaro.Ads.TotalRewardedVideos")};
    }

    static Plyfold::LevelProgressView& Bar() { return *Scenes::FindAll<Plyfold::LevelProgressView>().at(0); }

    /// A sign for each level: "#" done, "+" just filled, "." to come; before it, "!" for a milestone.
    static std::string BarPicture() {
        std::string picture;
        for (size_t i = 0; i < Bar().ProgressBarItemViews.size(); ++i) {
            const ProgressBarItemView& item = *Bar().ProgressBarItemViews[i];
            // A milestone is recognised by its height of 84, and the check below makes sure that
            // its image is enabled for the same items and no others.
            const bool tall = RectTransform::Of(*item.ProgressImage).sizeDelta().y == 84;
            EXPECT_EQ(tall, Bar().MilestoneImages[i]->enabled()) << "item " << i;
            picture += tall ? "!" : "";
            // The fill is tested before the colour, so a level that has just been filled reads "+"
            // whatever its colour. The "!" is a sign of its own, so a bar of ten items with one
            // milestone gives eleven characters.
            picture += item.ProgressFillImage->fillAmount() == 1     ? '+'
                       : item.ProgressImage->color() != Color::White ? '#'
                                                                     : '.';
        }
        return picture;
    }
};

TEST_F(LevelCompletePopupTest, EachWinPaysOnceOnClosingHoweverOftenThePopupWasCovered) {
    Win(1);
    Wait(2.3);
    // After 2.3 seconds neither button may be up yet; the covering popups that follow interrupt
    // this wait twice.
    EXPECT_FALSE(CanTap("ContinueButton") || CanTap("RateButton"));
    for (int i = 0; i < 2; ++i) {
        Send("open NoAdsPopup");
        Tap("OkButton");
    }
    // Going back must not close the popup: the reward is still in view below and nothing has been
    // paid.
    Send("back");
    Wait(1);
    EXPECT_TRUE(ShowsText("+20"));
    EXPECT_EQ(Balance(), 0);
    ContinueTo(2);
    EXPECT_EQ(Balance(), Coins);

    WinLevel();
    WaitForModal(CompletePopup);
    Send("open NoAdsPopup");
    Wait(1);
    // Closing everything at once reaches a popup that is covered and was not continued, and it
    // still has to pay its coins.
    ModalService::Instance().CloseAllPopups();
    Wait(1);
    EXPECT_EQ(Balance(), 2 * Coins) << "closed while covered";
}

TEST_F(LevelCompletePopupTest, OnlyAFinishedVideoMultipliesAndThenNothingMoreIsPaid) {
    Win(4);
    const auto events = LevelEvents::Record();
    Tap("bonusButton");
    // Closing the video early counts as not finished: the popup stays, the balance is 0 and the
    // bonus can be tried again.
    Tap("Close");
    Wait(2);
    EXPECT_EQ(Balance(), 0);

    EXPECT_TRUE(ShowsText("+20"));
    WatchVideo("bonusButton");
    WaitForText("Bonus collected");
    WaitForText("+60");
    EXPECT_FALSE(CanTap("bonusButton"));
    ContinueTo(5);
    EXPECT_EQ(Balance(), Multiplied);
    // The second number is the balance after the payment, and the label is one below the current
    // level, so level 4 gives lvl3. A payment at closing would add another entry.
    EXPECT_THAT(*events, ElementsAre("level_end 20 to 60 lvl3", "start 5"));
}

// A kill may come between any two frames. Whatever frame it follows, the save holds the coins of a watched video with
// the video, and those of a level, multiplied or plain, with its win: also while the ad after Continue shows, before
// the next level has started.
TEST_F(LevelCompletePopupTest, NoFrameSavesAWinOrAVideoWithoutItsCoins) {
    constexpr int Frames = 6;
    MakeInterstitialsDue();
    Win(4);
    const int64_t level = ReadSave().levels;
    WatchVideo("bonusButton");
    // The save is read before each frame is run, so frame 0 is the state straight after the video.
    for (int frame = 0; frame < Frames; ++frame, RunFrames()) {
        const Saved saved = ReadSave();
        // The video's count and the multiplied coins may reach the file in any of these frames,
        // but only together; the next check ties the win to the same frame.
        EXPECT_EQ(saved.coins, saved.videos > 0 ? Multiplied : 0) << "frame " << frame;
        EXPECT_EQ(saved.levels, saved.coins > 0 ? level + 1 : level) << "frame " << frame;
    }
    EXPECT_EQ(ReadSave().videos, 1);
    Tap("ContinueButton");
    Tap("Close");
    WaitForBoard();

    WinLevel();
    WaitForModal(CompletePopup);
    WaitUntil([this] { return CanTap("ContinueButton"); });
    Tap("ContinueButton");
    // If no ad were showing, the frames below would pass without testing the gap between Continue
    // and the next level.
    ASSERT_TRUE(app().isShowingAd());
    for (int frame = 0; frame < Frames; ++frame, RunFrames()) {
        const Saved saved = ReadSave();
        // The first win has already raised the stored count to level + 1, so only a higher count
        // means that this second win is saved, and then its plain coins must be there too.
        EXPECT_EQ(saved.coins, saved.levels > level + 1 ? Multiplied + Coins : Multiplied) << "frame " << frame;
    }
    EXPECT_EQ(ReadSave().levels, level + 2) << "saved before the ad has closed";
    Tap("Close");
    WaitForBoard();
    EXPECT_EQ(ReadSave().levels, level + 2);
    EXPECT_EQ(ReadSave().coins, Multiplied + Coins);
}

// A popup closed in some other way than by Continue, as the island's button closes it, pays its coins as it goes: in
// the frame that saves the win, whatever frame a kill follows.
TEST_F(LevelCompletePopupTest, NoFrameSavesAWinClosedWithoutContinueWithoutItsCoins) {
    Win(4);
    const int64_t level = ReadSave().levels;
    Wait(1);
    // Nothing has been continued, so closing has to store the win and pay for it by itself.
    ModalService::Instance().CloseAllPopups();
    for (int frame = 0; frame < 4; ++frame, RunFrames()) {
        const Saved saved = ReadSave();
        EXPECT_EQ(saved.coins, saved.levels > level ? Coins : 0) << "frame " << frame;
    }
    EXPECT_EQ(ReadSave().levels, level + 1);
}

TEST_F(LevelCompletePopupTest, AVideoThatEndsAfterThePopupHasClosedPaysNothingMore) {
    Win(4);
    Tap("bonusButton");
    // The popup goes while the video still plays and pays the plain coins. The video then runs to
    // its end, and its late reward must find nothing to multiply.
    ModalService::Instance().CloseAllPopups();
    Wait(4);
    Tap("Close");
    Wait(1);
    EXPECT_EQ(Balance(), Coins);
}

// The win is stored as the game goes, so its coins go with it: once, whether the player quits or the game restarts,
// and whether the popup is in view or covered.
TEST_F(LevelCompletePopupTest, ATearDownUnderThePopupStoresTheCoinsWithTheWinOnce) {
    Win(2);
    const int64_t level = ReadSave().levels;
    // The first round covers the popup and quits; the second leaves it in view and restarts the
    // game by switching to the same one.
    Send("open NoAdsPopup");
    Quit();
    EXPECT_EQ(ReadSave().coins, Coins);
    EXPECT_EQ(ReadSave().levels, level + 1);
    Boot();
    // The balance after the boot is still one lot, so the coins stored at the quit are not paid a
    // second time.
    EXPECT_EQ(Balance(), Coins);
    Tap("PlayButton");
    WaitForBoard();
    EXPECT_EQ(Send("board")["level"], 3);

    WinLevel();
    WaitForModal(CompletePopup);
    Wait(1.2);
    const auto events = LevelEvents::Record();
    GameSwitcherService::Instance().SwitchGame("Plyfold");
    Wait(2);
    EXPECT_EQ(Balance(), 2 * Coins);
    // The second win takes the balance from 20 to 40 and is told while level 3 is still current,
    // hence lvl2.
    EXPECT_THAT(*events, testing::Contains("level_end 20 to 40 lvl2"));
}

// The plain coins are paid as the player continues, but told as the closing popup tells them: once the next level has
// started, and naming it.
TEST_F(LevelCompletePopupTest, CoinsPaidAtContinueAreToldWithTheLevelThatFollows) {
    const struct {
        bool isTwoButtonPopup, isInterstitialDue;
        // The two popups write the label differently. Either way the 1 comes from level 2, which
        // is current by the time the coins are told.
        const char* details;
    } cases[] = {{true, false, "lvl1"}, {false, true, "lvl_1"}};
    for (const auto& [isTwoButtonPopup, isInterstitialDue, details] : cases) {
        SCOPED_TRACE(details);
        Set("Plyfold LevelConfig:DoubleCtaOnLevelEnd", isTwoButtonPopup);
        if (isInterstitialDue)
            MakeInterstitialsDue();
        Win(1, isTwoButtonPopup ? CompletePopup : "Plyfold LevelComplete1CtaPopup");
        // Read afresh in each round, so the expected balance holds whatever the round before has
        // left in the save.
        const int32_t balance = Balance() + Coins;
        const auto events = LevelEvents::Record();
        Tap("ContinueButton");
        if (isInterstitialDue) {
            EXPECT_EQ(Balance(), balance) << "paid before the ad";
            Tap("Close");
        }
        WaitForBoard();
        // The order matters here: the coins were in the balance before the ad, yet their entry
        // follows the start of level 2.
        EXPECT_THAT(*events, ElementsAre("start 2", fmt::format("level_end 20 to {} {}", balance, details)));
        EXPECT_EQ(Balance(), balance);
        Quit();
    }
}

// A game that ends while the ad after Continue is showing tells them as it goes, naming the level that was won.
TEST_F(LevelCompletePopupTest, CoinsPaidAtContinueAreToldOnceWhenTheGameEndsBeforeThePopupCloses) {
    MakeInterstitialsDue();
    Win(2);
    const auto events = LevelEvents::Record();
    Tap("ContinueButton");
    ASSERT_TRUE(app().isShowingAd());
    Quit();
    // Level 2 is won but level 3 has not started, so the label is lvl1. Exactly one entry may
    // appear, although both Continue and the teardown deal with these coins.
    EXPECT_THAT(*events, ElementsAre("level_end 20 to 20 lvl1"));
    EXPECT_EQ(ReadSave().coins, Coins);
}

TEST_F(LevelCompletePopupTest, ContinueActsOnceWhileAnInterstitialIsPending) {
    MakeInterstitialsDue();
    Win(2);
    Tap("ContinueButton");
    GiveUpWaitingForTheAd();
    // The overlay is gone and the popup can be used again, but its Continue has been spent; a
    // second tap would count the level twice.
    EXPECT_TRUE(CanTap("RateButton"));
    EXPECT_FALSE(CanTap("ContinueButton"));
    Tap("Close");
    WaitForBoard();
    EXPECT_EQ(LevelService::CompletedLevels(), 2);

    WinLevel();
    Tap("ContinueButton");
    // Here the popup disappears before the ad is closed, so the answer to the ad arrives for a
    // popup that no longer exists.
    ModalService::Instance().CloseAllPopups();
    Tap("Close");
    Wait(1);
    EXPECT_EQ(LevelService::CompletedLevels(), 2) << "a late answer does nothing to a closed popup";
}

TEST_F(LevelCompletePopupTest, TheRatingPopupTakesTheInterstitialsPlaceUntilThePlayerHasRated) {
    MakeInterstitialsDue();
    Set("Plyfold LevelConfig:RatePopupLevelStart", 5);
    // An interval of 1 makes the rating due after each further level, so what keeps it away after
    // the next win is that the player has rated.
    Set("Plyfold LevelConfig:RatePopupLevelInterval", 1);
    Win(6);
    Tap("ContinueButton");
    Wait(1);
    EXPECT_THAT(Modals(), ElementsAre("AppRatingPopup"));
    Tap("RateButton");
    // Reaching the board straight from the rating popup shows that no ad was waiting behind it,
    // although one was due.
    WaitForBoard();
    WinLevel();
    Tap("ContinueButton");
    Wait(1);
    EXPECT_EQ(Send("screen")["ad"], true);
}

TEST_F(LevelCompletePopupTest, TheRatingPopupLeavesTheNextLevelsBottomBarClear) {
    Set("Plyfold LevelConfig:RatePopupLevelStart", 5);
    // The length of the texts changes with the language and can change the size of the panel, so
    // each language gets a boot of its own.
    for (const char* language : {"English", "German", "French", "Spanish"}) {
        options.language = language;
        Win(6);
        Tap("ContinueButton");
        WaitForModal("AppRatingPopup");
        Wait(2);
        EXPECT_THAT(Overlaps({"AppRatingPopup/Window/Panel"}, {"UndoButton", "SkipButton"}), testing::IsEmpty())
            << language;
        Quit();
    }
}

TEST_F(LevelCompletePopupTest, TheOneButtonPopupOffersTheBonusALevelSoonerAndHoldsItsContinueBack) {
    constexpr const char* Popup = "Plyfold LevelComplete1CtaPopup";
    Set("Plyfold LevelConfig:DoubleCtaOnLevelEnd", false);
    Win(3, Popup);
    Wait(4);
    EXPECT_TRUE(CanTap("bonusButton"));
    // Both ways on are held back while the bonus is offered, even after 4 seconds. The video then
    // brings up newContinueButton in place of the usual one.
    EXPECT_FALSE(CanTap("ContinueButton") || CanTap("newContinueButton"));
    Send("open NoAdsPopup");
    Tap("OkButton");
    WatchVideo("bonusButton");
    WaitForText("+60");
    Tap("newContinueButton");
    WaitForBoard();

    WinLevel();
    WaitForModal(Popup);
    Wait(6);
    // This win offers no bonus, so the button that belongs to it stays away as well and the usual
    // Continue leads on.
    EXPECT_FALSE(CanTap("bonusButton") || CanTap("newContinueButton"));
    ContinueTo(5);
    EXPECT_EQ(Balance(), Multiplied + Coins);
}

TEST_F(LevelCompletePopupTest, TheBarsShowTheBlockOfTenAndTheWayToTheNextIngredient) {
    Set("Plyfold Config:ChallengeStart", 10);
    Set("Plyfold Config:ChallengeInterval", 20);
    Set("Plyfold Config:StartStackLevel", 5);
    Set("Plyfold Config:IntervalStackLevels", 10);
    Set("Plyfold Config:StackHeights", "[5, 5, 5]");
    Set("Plyfold Config:IngredientUnlockLevels", "[5, 10, 20]");
    Set("Plyfold Config:IngredientUnlockLevelInterval", 10);
    Set("Idle Config:MinLevelForIdleWorld", 12);
    PlayLevel(1);

    // With ingredients at 5, 10, 20 and then every 10 levels, 3 wins are 3 of 5, or 60%, and 27
    // are 7 of the 10 from 20 to 30, or 70%. At 20 and 40 one has just been reached, so no
    // percentage is shown. The bar starts again after each ten: 11 fills the first item and 27 the
    // seventh. The island lights up from level 12.
    const struct {
        int won;
        const char *bar, *percent;
        bool islandIsLit;
    } cases[] = {{3, "##+.!......", "60%", false},  {11, "!+...!......", "10%", false},
                 {12, "!#+..!......", "20%", true}, {20, "!####!#####+", nullptr, true},
                 {27, "####!##+...", "70%", false}, {40, "!#########+", nullptr, true}};
    for (const auto& [won, bar, percent, islandIsLit] : cases) {
        SCOPED_TRACE(won);
        // The popup counts the level just won on top of the stored number, so a bar for 3 needs 2
        // stored.
        game().ReplaceCompletedLevels(won - 1);
        const GameEntity popup = ViewGameContextExtension::CreateGamePopup(game(), CompletePopup, /*isPooled=*/true);
        Wait(3);
        EXPECT_EQ(BarPicture(), bar);
        EXPECT_EQ(Bar().EndImageBG->color() != Color::White, islandIsLit);
        // Where no percentage is expected, the search is for the bare sign, so that any number
        // would be noticed.
        EXPECT_EQ(ShowsText(percent ? percent : "%"), percent != nullptr);
        popup.isDestroyed(true);
        Wait(1);
    }
}

// And a visit to the ingredients from the popup, which may change the card that it shows, brings neither back.
TEST_F(LevelCompletePopupTest, OnAMilestoneTheButtonsTakeThePlaceOfTheProgressBoxThatStaysAway) {
    Set("Plyfold Config:IngredientUnlockLevels", "[2, 5, 10]");
    PlayLevel(1);
    const auto open = [this](int won) {
        game().ReplaceCompletedLevels(won - 1);
        game().ReplaceLevelCompleteButton(LevelCompleteButton::Skin);
        const GameEntity popup = ViewGameContextExtension::CreateGamePopup(game(), CompletePopup, /*isPooled=*/true);
        Wait(3);
        return popup;
    };
    // World coordinates allow edges to be compared between elements that sit under different
    // parents.
    const auto top = [](std::string_view element) { return On<RectTransform>(element).worldRect().max().y; };
    GameEntity popup = open(3);
    // Level 3 is no milestone, so the progress box is in view and its upper edge can be kept as
    // the mark for the buttons below.
    const float boxTop = top("IngredientUnlockProgressView");
    popup.isDestroyed(true);
    Wait(1);

    popup = open(5);
    // Level 5 unlocks an ingredient, so the box is gone and Continue has to begin at the height
    // where the box began.
    EXPECT_NEAR(top("ContinueButton"), boxTop, 1);
    const float buttonsTop = top("LevelCompleteButtons");
    Tap("SkinButton");
    WaitForModal("SkinScreen");
    Wait(1); // until it covers the popup
    Send("back");
    Wait(1);
    EXPECT_THAT(Modals(), ElementsAre(CompletePopup));
    EXPECT_NEAR(top("LevelCompleteButtons"), buttonsTop, 1) << "back from the ingredients";
}

TEST_F(LevelCompletePopupTest, TheExtraButtonIsTheFirstThatApplies) {
    using enum LevelCompleteButton;
    Set("Plyfold Config:IngredientUnlockLevels", "[6]");
    Set("Plyfold Config:IngredientUnlockPrice", 100);
    Set("Idle Config:MinLevelForIdleWorld", 10);
    PlayLevel(1);

    // At 5 the ingredients are still closed, at 6 with 99 coins one coin is missing, and with 100
    // the skin button applies. From 10 the island comes before it, and by 13 the bonus takes the
    // place.
    const struct {
        int32_t completed, balance;
        LevelCompleteButton chosen;
    } cases[] = {{5, 100, RateUs},   {6, 99, RateUs},          {6, 100, Skin},
                 {9, 100'000, Skin}, {10, 100'000, IdleWorld}, {13, 100'000, BonusCurrency}};
    for (const auto& [completed, balance, chosen] : cases) {
        LevelService::StartLevel(completed);
        game().ReplaceCurrency(balance);
        RunFrames(2);
        WaitForBoard();
        // The level is marked as complete directly, so one frame is enough to have the button
        // chosen without playing the board.
        game().isLevelComplete(true);
        RunFrames();
        EXPECT_EQ(game().levelCompleteButton().Value, chosen) << completed << " levels, " << balance << " coins";
    }
}

TEST_F(LevelCompletePopupTest, EveryBurstOfConfettiFliesUnderItsRibbon) {
    PlayLevel(1);
    for (const char* popup : {"IngredientUnlockPopup", "UnlockWheelPopup", "Plyfold LevelCompletePopup",
                              "Plyfold StackingLevelCompletePopup", "Plyfold ChallengeCompletePopup"}) {
        const SceneObject& shown = Resources::Load<Template>(popup)->Instantiate(nullptr);
        // Depth first is the order of drawing.
        const auto drawn = shown.GetAllInChildren<Transform>(Search::All);
        const auto ribbon =
            std::ranges::find(drawn, "Ribbon", [](const Handle<Transform>& each) { return each->gameObject().name(); });
        const auto burst = std::ranges::find_if(drawn, [](const Handle<Transform>& each) {
            return static_cast<bool>(each->gameObject().Get<Celebration>());
        });
        // Both must be found first: a missing element would give the end position, and the
        // comparison of order would then say nothing.
        ASSERT_NE(ribbon, drawn.end()) << popup;
        ASSERT_NE(burst, drawn.end()) << popup;
        // What comes earlier in the list is drawn earlier and so lies beneath: the confetti has to
        // come before the ribbon.
        EXPECT_LT(burst - drawn.begin(), ribbon - drawn.begin()) << popup;
    }
}

TEST_F(LevelCompletePopupTest, AQuitBeforeThePopupShowsStoresTheCoinsWithTheWin) {
    PlayLevel(2);
    const int64_t level = ReadSave().levels;
    WinLevel();
    Wait(0.3);
    // Makes sure that the quit falls in the gap between the win and its popup; with the popup up,
    // this would repeat the teardown case above.
    ASSERT_TRUE(Modals().empty() || Modals().back() != CompletePopup);
    const auto events = LevelEvents::Record();
    Quit();
    EXPECT_THAT(*events, testing::Contains("level_end 20 to 20 lvl1")) << "as the popup would have told it";
    EXPECT_EQ(ReadSave().levels, level + 1);
    // No popup existed to pay these coins, so the teardown itself must store them together with
    // the win.
    EXPECT_EQ(ReadSave().coins, Coins);
    Boot();
    Tap("PlayButton");
    WaitForBoard();
    EXPECT_EQ(Send("board")["level"], 3);
    EXPECT_EQ(Balance(), Coins);
}

} // namespace
