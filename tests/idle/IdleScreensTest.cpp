/*
 * Plays the idle screens by tapping: the button in the level, the build panel with its cards, the
 * collect-all button and the videos. Tests start in the open small world, except the first, which
 * opens it from a level to check that button. They select an area directly or through the buy
 * button, then look at which cards, texts and buttons are there. Purchases are confirmed on the
 * entities or in the saved settings, not just by what is drawn.
 */
#include "game/level/LevelService.h"
#include "harness/IdleTest.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "ui/animations/UiAnimation.h"

namespace {

using testing::ElementsAre;

class IdleScreensTest : public IdleTest {
protected:
    void BootInWorld(const std::map<std::string, SavedValue>& save) {
        UseSmallWorld();
        SeedSave(save);
        BootIntoLevel();
        OpenWorld();
    }

    /// Selects an area, and gives the templates of its cards.
    std::vector<std::string> Select(int island, int area) {
        game().ReplaceIdleAreaSelected(island, area);
        Wait(SettleSeconds);
        std::vector<std::string> cards;
        // Takes the cards in the order of the children and skips inactive ones, so the last name
        // is the card on offer after the buildings.
        RectTransform::From(&Named("areaItemsParent").transform())->ForEachActiveChild([&](RectTransform& card) {
            cards.push_back(card.gameObject().name());
        });
        return cards;
    }
};

TEST_F(IdleScreensTest, TheHudButtonComesWithItsLevelAndOpensTheWorld) {
    UseSmallWorld();
    BootIntoLevel();
    // The button is missing after 6 completed levels and there after 7.
    for (const int completed : {6, 7}) {
        LevelService::StartLevel(completed);
        Wait(SettleSeconds);
        EXPECT_EQ(CanTap("IdleWorldOpenButton"), completed == 7);
    }
    EXPECT_FALSE(ShowsText("!"));
    // Exactly the price of the first building's first level, so something can now be bought and
    // the mark appears.
    game().ReplaceCurrency(2);
    WaitForText("!");

    // Any pointer will do as a key. While the set is not empty a tap on the button must not open
    // the world.
    game().idleOpenButtonBlockers().Value.insert(this);
    Tap("IdleWorldOpenButton");
    EXPECT_FALSE(game().hasIdleRevertProperties());
    game().idleOpenButtonBlockers().Value.clear();
    Tap("IdleWorldOpenButton");
    Tap("IdleWorldCloseButton");
    Wait(SettleSeconds);
    EXPECT_TRUE(CanTap("IdleWorldOpenButton"));
}

TEST_F(IdleScreensTest, OnlyTheBuildButtonDrawsTheEyeAndNeitherDoesFiveSecondsOn) {
    BootInWorld({});
    const auto calls = [](std::string_view button) {
        const auto animations = Scenes::FindAll<UiAnimation>(Search::All);
        const auto found = std::ranges::find(
            animations, button, [](const Handle<UiAnimation>& animation) { return animation->gameObject().name(); });
        Require(found != animations.end(), "There is no animation on \"{}\".", button);
        return (*found)->Active();
    };
    EXPECT_FALSE(calls("CloseButton"));
    EXPECT_TRUE(calls("BuildButton"));

    // With the scale at 0 no game time passes, yet the button must still calm down, so its five
    // seconds cannot be counted in scaled time.
    Time::Instance().timeScale = 0;
    Wait(5);
    Time::Instance().timeScale = 1;
    EXPECT_FALSE(calls("CloseButton"));
    EXPECT_FALSE(calls("BuildButton"));
}

TEST_F(IdleScreensTest, ThePanelOffersDecorationsThenUpgradesThenTheBonus) {
    BootInWorld({{"Game.Idle.Decoration.0-0-0.Level", 1}, {"Game.Idle.Upgrade.0-0-0.Level", 1}});
    EXPECT_THAT(Select(0, 0), ElementsAre("IdleBuildingUi", "IdleBuildingSingleLevelUi", "IdleDecorationUi"));
    // One decoration level and one upgrade level of two each. When both are full, four bonus
    // levels of 5 percent make the 20 percent checked at the end.
    EXPECT_TRUE(ShowsText("2 / 4"));
    Tap("IdleDecorationUi/buyButton");
    WatchVideo(1);
    EXPECT_EQ(LevelOf(Decoration(0, 0)), 1) << "closed early";
    Tap("IdleDecorationUi/buyButton");
    WatchVideo();

    EXPECT_EQ(Select(0, 0).back(), "IdleIslandUi");
    Tap("IdleIslandUi/buyButton");
    WatchVideo();
    EXPECT_EQ(Select(0, 0).back(), "IdleHollowUi");
    EXPECT_TRUE(ShowsText("All income +20%"));
}

TEST_F(IdleScreensTest, ABuildingCardBuysOrSaysWhyNot) {
    // The 2 coins pay for level 1 exactly, so the second tap finds nothing left for level 2.
    BootInWorld({{"Game.Currency", 2}});
    Tap("IdleWorldBuyButton");
    Tap("IdleBuildingUi/buyButton");
    WaitForText("Level 1/4");
    EXPECT_TRUE(ShowsText("10/20"));
    EXPECT_FALSE(ShowsText("Not enough coins"));
    Tap("IdleBuildingUi/buyButton");
    WaitForText("Not enough coins");
    EXPECT_EQ(LevelOf(Building(0, 0)), 1);

    for (const auto& [island, area, reason] : {std::tuple(0, 1, "previous area"), {1, 0, "Unlock this island"}}) {
        Select(island, area);
        EXPECT_TRUE(ShowsText(reason));
        EXPECT_FALSE(CanTap("buyButton"));
    }
}

TEST_F(IdleScreensTest, AKillAFrameAfterABuyKeepsThePriceCountedAsSpent) {
    BootInWorld({{"Game.Currency", 100}});
    Tap("IdleWorldBuyButton");
    Tap("IdleBuildingUi/buyButton");
    WaitUntil([] { return Coins() < 100; }, "the buy");
    // One frame after the balance changes is all the time there is for saving before the kill.
    RunFrames();
    Kill();

    // Reads the folder afresh, as the next start would, so values that were only in memory do not
    // count.
    DataFolder::Open(options.data);
    Settings::Load();
    const int32_t coins = Settings::GetInt("Game.Currency");
    EXPECT_LT(coins, 100) << "the kill came before the balance was saved";
    EXPECT_EQ(Settings::GetInt("Game.Idle.Building.0-0-0.Level"), 1);
    // Holds for whatever price was taken: the coins missing from the balance must equal the coins
    // noted as spent.
    EXPECT_EQ(Settings::GetInt("Game.CurrencySpent"), 100 - coins);
}

TEST_F(IdleScreensTest, ThePanelStaysUpWhenOneSelectionEndsAsAnotherBegins) {
    BootInWorld({});
    Select(0, 1);
    // No frame runs between this removal and the next selection, so the hiding begun by the first
    // must not win over the second. Later the removal stands alone, and the panel goes.
    game().RemoveIdleAreaSelected();
    Select(0, 0);
    EXPECT_TRUE(CanTap("buyButton"));
    game().RemoveIdleAreaSelected();
    Wait(SettleSeconds);
    EXPECT_FALSE(CanTap("buyButton"));
}

TEST_F(IdleScreensTest, AVideoPaysEvenWhenItsCardHasGone) {
    BootInWorld({});
    Select(0, 0);
    Tap("IdleDecorationUi/buyButton");
    // The card and its world go while the video runs, so the reward cannot depend on either of
    // them.
    CloseWorld();
    WatchVideo();
    EXPECT_EQ(LevelOf(Decoration(0, 0)), 1);
}

TEST_F(IdleScreensTest, TheBuildingsOfAnAreaShowOnCardsTurnedApart) {
    BootInWorld({});
    Select(0, 0);
    std::vector<float> facings;
    RectTransform::From(&Named("areaItemsParent").transform())->ForEachActiveChild([&](RectTransform& card) {
        // Cards without this icon are passed over. The two building cards remain, and a scale of
        // -1 mirrors the second.
        if (const Transform* icon = card.transform().Find("Window/leftIcon"))
            facings.push_back(icon->localScale().x);
    });
    EXPECT_THAT(facings, ElementsAre(1, -1));
}

TEST_F(IdleScreensTest, CollectAllShowsOnlyWhileSomethingWaits) {
    BootInWorld({{"Game.Idle.Building.0-1-0.Level", 1}});
    EXPECT_FALSE(CanTap("CollectAllButton"));
    // Just past the second area's wait of 30 seconds. The label offers its plain income of 100,
    // and the video triples that to 300 coins.
    Send("clock 31");
    WaitForText("+100");
    Select(0, 1);
    Tap("CollectAllButton"); // and not covered by the build panel
    WatchVideo();
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(CanTap("CollectAllButton"));
}

TEST_F(IdleScreensTest, EveryLabelFitsInEveryLanguage) {
    BootInWorld({{"Game.Idle.Building.0-0-1.Level", 1},
                 {"Game.Idle.Decoration.0-0-0.Level", 2},
                 {"Game.Idle.Building.0-1-0.Level", 2}});
    Send("clock 31");
    for (const char* language : {"English", "German", "French", "Spanish"}) {
        SCOPED_TRACE(language);
        app().ReplaceLanguage(language);
        // Closing and opening builds the world and its panel again in the new language.
        CloseWorld();
        OpenWorld();
        // The first area comes last because the tap below needs its building card. The save has no
        // coins, so that tap brings up the text for a refused buy, which must fit as well.
        for (const auto& [island, area] : {std::pair(1, 0), {0, 1}, {0, 0}}) {
            Select(island, area);
            EXPECT_THAT(UnfitTexts(), testing::IsEmpty());
        }
        Tap("IdleBuildingUi/buyButton");
        Wait(SettleSeconds);
        EXPECT_THAT(UnfitTexts(), testing::IsEmpty());
        Tap("decorationHeader");
        EXPECT_THAT(UnfitTexts(), testing::IsEmpty());
    }
}

} // namespace
