// Unloading and switching the game from each place the player can be: what the old game made must all go.
#include "app/views/EngineView.h"
#include "harness/IdleTest.h"
#include "platform/scene/SceneManager.h"
#include "progression/bonus/LevelEndBonus.h"

namespace {

// The mode table at the end needs the game, and its lambdas stand outside the fixture.
GameContext& TheGame() {
    return Contexts::sharedInstance().game;
}

struct Mode {
    const char* name;
    std::function<void(IdleTest&)> enter;
    /// What shows that the mode was entered, given the open screens and popups.
    std::function<bool(const std::vector<std::string>&)> entered;
};

// GoogleTest finds this by its name and argument type, and prints the mode's name when a test
// fails instead of the bytes of the struct.
void PrintTo(const Mode& mode, std::ostream* out) {
    *out << mode.name;
}

class GameSwitchTest : public IdleTest, public testing::WithParamInterface<Mode> {
protected:
    // Counts taken after one unload are compared with those after another, not with zero, because
    // the app keeps objects of its own.
    struct Remains {
        int objects, tweens, entities;
        bool operator==(const Remains&) const = default;
    };

    void BootAtLevel20() {
        SeedSave({{"Plyfold.CompletedLevels", 20}, {"Plyfold.HighestLevel", 20}, {"Game.Currency", 40}});
        BootIntoLevel();
    }

    Remains Unload() {
        Send("option Unload");
        Wait(1);
        EXPECT_FALSE(app().isActiveGame());
        // The canvases, blockers and modal history that remain are the app's.
        EXPECT_TRUE(game().GetEntitiesWithGameTag("Plyfold").GetEntities().empty());
        // A view may outlive the game if it is the app's, but it must no longer hold an entity.
        for (const Handle<EngineView>& view : Scenes::FindAll<EngineView>())
            EXPECT_FALSE(view->LinkedEntity()) << view->gameObject().path();
        EXPECT_FALSE(SceneManager::GetSceneByName("Idle World Scene"));
        const DriverAnswer stats = Send("stats");
        return {stats["objects"], stats["tweens"], stats["entities"]};
    }

    /// What a level-end popup that is open now still owes: its win is stored as the game goes, and its coins with it.
    static int32_t Owed() { return game().hasLevelEndCurrency() ? game().levelEndCurrency().Value : 0; }

    // The option returns before the game has loaded its save, so both values are awaited before
    // the balance is read.
    void BringBack(int32_t balance = 40) {
        Send("option Plyfold");
        WaitUntil([] { return game().hasCurrency() && game().hasCompletedLevels(); }, "the game");
        EXPECT_EQ(game().currency().Value, balance);
    }
};

TEST_P(GameSwitchTest, UnloadingLeavesNothingOfTheGame) {
    const Mode& mode = GetParam();
    BootAtLevel20();
    // The first unload, from a plain level, sets the measure for the one made from the mode under
    // test.
    const Remains fromLevel = Unload();
    BringBack();
    Wait(SettleSeconds);
    Tap("PlayButton");
    Wait(SettleSeconds);

    mode.enter(*this);
    WaitUntil([&] { return mode.entered(Modals()); }, mode.name);
    // Read before the unload, which takes the level-end entity with it. If the popup owed 20, the
    // game would have to come back with 60.
    const int32_t balance = 40 + Owed();
    EXPECT_EQ(Unload(), fromLevel);

    // And once more, from a game that was itself brought up by a switch.
    BringBack(balance);
    // This time the game is switched to itself while it runs, with no unload before it; the
    // balance must not change again.
    Send("option Plyfold");
    Wait(1);
    EXPECT_TRUE(app().isActiveGame());
    EXPECT_EQ(game().currency().Value, balance);
}

TEST_F(GameSwitchTest, ABonusViewOpenAtAnUnloadPaysAndReportsItsCoinsOnce) {
    BootAtLevel20();
    game().isLevelComplete(true);
    WaitUntil([] { return !Scenes::FindAll<LevelEndBonus>().empty(); }, "the bonus");
    const int32_t owed = Owed();
    ASSERT_GT(owed, 0);
    // Drops what was logged up to the bonus, so that the count below covers the unload alone.
    logLines.clear();
    Unload();
    EXPECT_TRUE(Scenes::FindAll<LevelEndBonus>().empty());
    EXPECT_EQ(
        std::ranges::count_if(logLines, [](const std::string& line) { return line.find("level_end") != line.npos; }),
        1);
    BringBack(40 + owed);
    // The seeded 20 and the level whose bonus was open: the win is stored once, like its coins.
    EXPECT_EQ(game().completedLevels().Value, 21);
}

TEST_F(GameSwitchTest, ASwitchWhilePausedComesUpWithTheMainMenu) {
    BootAtLevel20();
    Tap("PauseButton");
    WaitUntil([this] { return Modals() == std::vector<std::string>{"Plyfold MainMenu"}; }, "the pause");
    Send("option Plyfold");
    Wait(SettleSeconds);
    // The exact list matters: a menu left over from the old game would show as a second entry.
    EXPECT_THAT(Modals(), testing::ElementsAre("Plyfold MainMenu"));
    Tap("PlayButton");
    Wait(SettleSeconds);
    EXPECT_THAT(Modals(), testing::IsEmpty());
}

// The last argument turns each mode's name into the end of its test's name, so names must be
// unique and hold no spaces. Normal has nothing to enter, since the play button has already led
// into a level.
INSTANTIATE_TEST_SUITE_P(
    Modes, GameSwitchTest,
    testing::Values(Mode{"Normal", [](IdleTest&) {},
                         [](auto&) { return TheGame().hasLevelType() && TheGame().levelType().Value == "Normal"; }},
                    Mode{"Challenge", [](IdleTest&) { TheGame().CreateEntity().AddStartChallenge(0); },
                         [](auto&) { return TheGame().hasLevelType() && TheGame().levelType().Value == "Challenge"; }},
                    Mode{"Stack", [](IdleTest&) { TheGame().CreateEntity().AddStartStackLevel(0); },
                         [](auto&) { return TheGame().hasLevelType() && TheGame().levelType().Value == "Stack"; }},
                    Mode{"Popup", [](IdleTest&) { TheGame().isLevelComplete(true); },
                         [](const std::vector<std::string>& modals) {
                             return std::ranges::find(modals, "Plyfold LevelCompletePopup") != modals.end();
                         }},
                    Mode{"IdleWorld", [](IdleTest&) { TheGame().CreateEntity().isIdleOpenWorld(true); },
                         [](auto&) { return static_cast<bool>(SceneManager::GetSceneByName("Idle World Scene")); }}),
    [](const testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

} // namespace
