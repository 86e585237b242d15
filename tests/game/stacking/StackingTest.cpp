/*
 * Plays stacking levels from the first sliding block to the result popup, and checks the rules
 * that judge a drop. A test seeds a save with LaunchIntoStacking, then calls Drop, which waits for
 * a block to slide to a chosen offset and taps. A full tower or a miss ends the building, after
 * which EatTower waits for the serving, eats and brings up the popup. The helpers read the game's
 * shared entities, so their answers change with each drop, and values to compare must be taken
 * before it.
 */
#include "app/hosting/GameSwitcherService.h"
#include "game/food/PlateView.h"
#include "game/level/LevelService.h"
#include "game/stacking/StackBlockView.h"
#include "game/stacking/StackingRules.h"
#include "harness/LevelEvents.h"
#include "harness/RewardTest.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"

namespace {

namespace Stacking = Plyfold::StackingRules;

TEST(StackingRulesTest, ADropIsJudgedAlongItsSlide) {
    using enum Stacking::Landing;
    // The top and the dropped block are both 1 wide, so an offset of 1 leaves no overlap and is a
    // miss.
    const Bounds top = Bounds::Around({}, {1, 2, 1});
    const struct {
        // Odd heights slide along x and even ones along negative z. At height 2 an offset of -0.9
        // is therefore past the middle, and late, while 0.9 has not reached it. An offset of
        // exactly 0.25 is still perfect.
        Vector3 at;
        int32_t height;
        Stacking::Landing landing;
    } cases[] = {
        {{0.25f, 0, 0}, 1, Perfect}, {{0.26f, 0, 0}, 1, Late}, {{-0.26f, 0, 0}, 1, Early}, {{0, 0, -0.25f}, 2, Perfect},
        {{0, 0, -0.9f}, 2, Late},    {{0, 0, 0.9f}, 2, Early}, {{1, 0, 0}, 3, Miss},       {{0, 0, -1.5f}, 4, Miss},
    };
    for (const auto& [at, height, landing] : cases)
        EXPECT_EQ(Stacking::Judge(Bounds::Around(at, Vector3(1)), top, height, 0.25f), landing) << at.x << " " << at.z;
    // Exactly one half still gives one star, and more than that gives two.
    EXPECT_EQ(Stacking::StarsAfterMiss(0.5f), 1);
    EXPECT_EQ(Stacking::StarsAfterMiss(0.6f), 2);
}

class StackingTest : public RewardTest {
protected:
    static constexpr const char* ResultPopup = "Plyfold StackingLevelCompletePopup";
    static constexpr const char* TutorialKey = "Plyfold_stack_tutorial";

    /// A stacking level follows levels 7 and 8.
    StackingTest() {
        Set("Plyfold Config:StartStackLevel", 7);
        Set("Plyfold Config:IntervalStackLevels", 1);
        // The first tower takes 3 blocks and the second 5. A tower's list of ingredients is one
        // longer, as it includes the piece that the tower stands on.
        Set("Plyfold Config:StackHeights", "[3, 5]");
    }

    /// From a save that holds level 7 as won, with its tower to come.
    void LaunchIntoStacking(int32_t ordinal, bool isTaught = true) {
        // The won mark counts from zero, so 6 stands for level 7. The tutorial counts as seen
        // unless a test asks for it, as it would hold the first block still.
        SeedSave({{"Stacking.Level", ordinal}, {TutorialKey, isTaught ? 1 : 0}, {"Plyfold.Level.Won", 6}});
        SeedLevel(7);
        Boot();
        Tap("PlayButton");
    }

    // Needs a block to exist, so wait for one first. After a tap it still gives the dropped block
    // until the next one spawns.
    static Plyfold::StackBlockView& Block() {
        return *game().highestStackBlock().Value->Get<Plyfold::StackBlockView>();
    }
    static int32_t Height() { return game().stackHeight().Value; }
    static int32_t Stars() { return gameState().stackingStarScore().Value; }
    // The size of the area that the next block must hit; a cut makes it smaller along the slide.
    static Vector3 Top() { return game().dropBounds().Value.size(); }
    static auto Offcuts() { return game().GetGroup(GameMatcher::FallingBlock); }

    void WaitForBlock() {
        WaitUntil([&] { return CanTap("StackPlayerInputView"); }, "a block to drop");
    }

    void TapScreen() {
        Send("tap 270 560");
        RunFrames(2);
    }

    /// Taps when the block is so far past the middle of the top, and gives its ingredient.
    int32_t Drop(float overshoot = 0) {
        WaitForBlock();
        // The ingredient is read before the tap, since a later block takes this one's place as the
        // highest.
        const int32_t ingredient = Block().SkinInfo->SkinId;
        const auto isThere = [&] {
            // The offset is taken from the middle of what is left of the top, which moves off the
            // axis as overhangs are cut.
            const Vector3 offset = Block().transform().position() - game().dropBounds().Value.center();
            // Positions change from frame to frame, so a match within 0.04 has to do.
            return glm::abs(glm::dot(offset, Stacking::SlideDirection(Height())) - overshoot) < 0.04f;
        };
        WaitUntil(isThere, "the block to come by");
        TapScreen();
        return ingredient;
    }

    // Call this after the last block or a miss; before that the tower is not served and the wait
    // runs out.
    void EatTower() {
        WaitUntil([] { return game().isPlyfoldComplete(); }, "the tower to be served");
        EatDish();
        WaitForModal(ResultPopup);
    }

    // A star counts once it has grown to its full scale, so one still being animated is left out.
    static int StarsShown() {
        const auto isShown = [](const Handle<Transform>& each) {
            return each->gameObject().name() == "Won" && each->localScale().x == 1;
        };
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<Transform>(), isShown));
    }

    static bool IsAnythingLeft() {
        return game().isStackTower() || !Offcuts().empty() || Scenes::FindFirst<Plyfold::StackingView>(Search::All) ||
               Scenes::Find("stage");
    }
};

TEST_F(StackingTest, APerfectTowerEarnsThreeStarsAndLeadsOnToTheNextLevel) {
    LaunchIntoStacking(0);
    const auto events = LevelEvents::Record();
    // The braces make the three drops run from left to right, so the order in the vector is the
    // order of play.
    EXPECT_EQ((std::vector{Drop(), Drop(), Drop()}), (std::vector{1, 2, 0})) << "two ingredients, then the bread";
    // Perfect drops cut nothing, and the top keeps its full 2 by 2.
    EXPECT_NEAR(Top().x * Top().z, 4, 0.001f);
    EXPECT_TRUE(Offcuts().empty());
    EatTower();
    EXPECT_EQ(game().currentLevelMetaData().Data->Stars, 3);
    EXPECT_FLOAT_EQ(game().currentLevelMetaData().Data->Score, 4.0f / 3);
    EXPECT_FALSE(CanTap("ContinueButton")) << "the stars come first";

    WaitUntil([&] { return CanTap("ContinueButton"); });
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_TRUE(ShowsText("A towering feast!"));
    Tap("ContinueButton");
    WaitForBoard();
    // The coins are paid as the player continues, and told as the popup closes, once the next level has started.
    EXPECT_EQ(*events, (LevelEvents::Lines{"complete 7", "start 8", "level_end 20 to 20 lvl_7"}));
    EXPECT_FALSE(IsAnythingLeft());
    WaitUntil([] { return Balance() == Coins; }, "the coins");
    Restart();
    EXPECT_EQ(LevelService::StackingCurrentLevel(), 1);
}

TEST_F(StackingTest, AWonLevelLeadsIntoTheTowerAndAGameSwitchBeginsItAfresh) {
    Win(6);
    Tap("ContinueButton");
    WaitForBoard();
    WinLevel();
    WaitForModal(CompletePopup);
    Tap("ContinueButton");
    // The curtain takes every tap from its first frame until it has lifted by itself.
    const auto curtain = [] { return Scenes::Find("Safe Game Canvas/SafeArea/Content/Plyfold StackingFadeScreen"); };
    WaitUntil([&] { return curtain(); }, "the curtain", 2);
    EXPECT_FALSE(CanTap("PauseButton"));
    // Together the waits come to nearly a second, and the curtain must still be there and take
    // taps.
    Wait(0.5);
    Shot("stacking-fade");
    Wait(0.45);
    EXPECT_TRUE(curtain());
    EXPECT_FALSE(CanTap("PauseButton"));
    WaitUntil([&] { return !curtain(); }, "the curtain to lift", 2);
    EXPECT_TRUE(CanTap("PauseButton"));
    // These two drops give the switch something to clear away: a taller tower, a cut top and an
    // offcut.
    Drop();
    Drop(0.5f);
    EXPECT_TRUE(Stacks().empty());

    GameSwitcherService::Instance().SwitchGame("Plyfold");
    Wait(1);
    // Three views and one plate are what a single stacking level has; more would be left from the
    // one before the switch.
    EXPECT_EQ(Scenes::FindAll<Plyfold::StackingView>(Search::All).size(), 3u);
    EXPECT_EQ(Scenes::FindAll<PlateView>().size(), 1u);
    EXPECT_EQ(Height(), 1);
}

// A restart resumes what was in play: a level; from its popup on, the tower that its win leads to; and after the tower,
// the level that follows.
TEST_F(StackingTest, ARestartResumesTheLevelOrTheTowerThatWasInPlay) {
    // Kill ends the app in place of an orderly quit, to show that the state was already in the
    // save.
    const auto restart = [this](bool kill) {
        kill ? Kill() : Quit();
        Boot();
        Tap("PlayButton");
        Wait(1);
        const DriverAnswer board = Send("board");
        return fmt::format("{} {}", board["type"].get<std::string>(), board["level"].get<int>());
    };
    SeedSave({{TutorialKey, 1}});
    PlayLevel(7);
    EXPECT_EQ(restart(false), "Normal 7");
    WinLevel();
    WaitForModal(CompletePopup);
    EXPECT_EQ(restart(false), "Stack 7") << "where the popup's Continue leads";
    EXPECT_EQ(restart(true), "Stack 7");
    // The first drop halves the top along x, from 2 to 1. The second is perfect along z. The third
    // slides along x again, where 1.6 lies clear of what is left, so it misses and ends the tower.
    const auto stackTower = [this] {
        Drop(1);
        Drop();
        Drop(1.6f);
        EatTower();
    };
    stackTower();
    // The app is killed after the meal but before Continue, so the tower is neither counted nor
    // paid and comes up again.
    EXPECT_EQ(restart(true), "Stack 7") << "the tower ends in the save with its coins";
    EXPECT_EQ(Balance(), Coins) << "level 7's";
    EXPECT_EQ(LevelService::StackingCurrentLevel(), 0);
    stackTower();
    // The same moment left by a quit does count the tower and pay its coins, and level 8 follows.
    EXPECT_EQ(restart(false), "Normal 8");
    EXPECT_EQ(Balance(), 2 * Coins);
    EXPECT_EQ(LevelService::StackingCurrentLevel(), 1);
}

TEST_F(StackingTest, TheLastRequestOfAFrameTakesTheBoardsPlace) {
    PlayLevel(6);
    // Both requests wait in the same frame, and the later one wins. Its negative ordinal plays as
    // the first tower, shown as level 1, where the other would have shown level 2.
    game().CreateEntity().AddStartStackLevel(1);
    game().CreateEntity().AddStartStackLevel(-3);
    WaitForText("Stacking Level 1");
    EXPECT_TRUE(Stacks().empty());
    EXPECT_TRUE(game().isTutorialComplete());
    Drop();
    EXPECT_EQ(game().towerIngredients().Value.size(), 2u);
}

TEST_F(StackingTest, TheOverhangIsCutOffAndFallsWhicheverSideItIsOn) {
    // Nine blocks are more than the four dropped here, so the tower is still being built at the
    // end.
    Set("Plyfold Config:StackHeights", "[9]");
    LaunchIntoStacking(0);
    // Heights 1 to 4 alternate between the axes, so this order tries an overhang past the middle
    // and one short of it on both.
    for (const float overshoot : {0.5f, 0.5f, -0.4f, -0.4f}) {
        WaitForBlock();
        // Both are read before the drop, which raises the height, and so turns the slide
        // direction, and shrinks the top.
        const Vector3 way = Stacking::SlideDirection(Height()), before = Top();
        Drop(overshoot);
        const Bounds top = game().dropBounds().Value;
        // The top loses as much as the block overshot. The margin covers the 0.04 of Drop and the
        // way the block slides before the tap lands.
        EXPECT_NEAR(glm::dot(before - Top(), glm::abs(way)), glm::abs(overshoot), 0.11f);

        const MeshRenderer& kept = *game().towerIngredients().Value.back().Ingredient->Get<MeshRenderer>();
        // The kept piece must end exactly where the new top does, or the next block would be
        // judged against a different edge from the one on show.
        EXPECT_NEAR(glm::dot(kept.bounds().min - top.min, way), 0, 0.01f);
        EXPECT_NEAR(glm::dot(kept.bounds().max - top.max, way), 0, 0.01f);
        // The cut face shows the inside of the dropped ingredient, which has to be read before the
        // next block spawns.
        EXPECT_EQ(kept.materials().back(), Block().SkinInfo->InnerMaterial);

        // The newest offcut is the last child of the stage.
        const Handle<Collider> offcut =
            Scenes::Find("stage")->transform().children().back()->gameObject().Get<Collider>();
        const Vector3 from = offcut->center();
        // The product is positive on either side: the offcut lies beyond the middle for a positive
        // overshoot and before it for a negative one.
        EXPECT_GT(glm::dot(from - top.center(), way) * overshoot, 0);
        Wait(0.9);
        EXPECT_LT(offcut->center().y, from.y - 0.1f);
    }
    EXPECT_EQ(game().towerIngredients().Value.size(), 5u);
    // The camera rises by 0.3 for each of the four blocks, from 3.5 to 4.7.
    EXPECT_NEAR(game().camera().Value->transform().position().y, 3.5f + 4 * 0.3f, 0.001f);
}

TEST_F(StackingTest, TheTowerIsServedWholeWithNoOverhangLeft) {
    Set("Plyfold Config:StackHeights", "[4]");
    LaunchIntoStacking(1);
    // Both cuts on an axis go the same way, so the drift adds up: the middle of the top moves by
    // half of each cut, 0.25 and 0.25 again, and ends 0.5 off.
    for (const float overshoot : {0.5f, -0.5f, 0.5f, -0.5f})
        Drop(overshoot);
    WaitUntil([] { return game().isPlyfoldComplete(); }, "the tower to be served");
    EXPECT_TRUE(Offcuts().empty());
    // A remnant of a cut that stood off the axis would stick out to one side.
    const auto footprint = [](const Plyfold::TowerIngredient& piece) {
        const Bounds bounds = piece.Ingredient->Get<MeshRenderer>()->bounds();
        return Vector2(bounds.center().x, bounds.center().z);
    };
    const std::vector<Plyfold::TowerIngredient>& pieces = game().towerIngredients().Value;
    ASSERT_EQ(pieces.size(), 5u);
    for (const Plyfold::TowerIngredient& piece : pieces)
        EXPECT_LT(glm::distance(footprint(piece), footprint(pieces.front())), 0.05f) << piece.Ingredient->name();
}

TEST_F(StackingTest, AMissTakesTheTapHintAway) {
    constexpr const char* Hint = "Tap to drop the slice";
    LaunchIntoStacking(0);
    Drop(1);
    Drop();
    EXPECT_TRUE(ShowsText(Hint));
    Drop(1.6f);
    // The test stops here if the third drop hit after all, since the hint would then have reason
    // to stay.
    ASSERT_TRUE(game().stackTowerEntity().isFinishCelebration());
    Wait(0.5);
    EXPECT_FALSE(ShowsText(Hint));
}

TEST_F(StackingTest, TheLevelsHintsHideUnderAPopupAndComeBackAfterIt) {
    constexpr std::string_view DropHint = "Tap to drop the slice", BiteHint = "Tap to take a bite!";
    Set("Plyfold Config:IngredientUnlockLevels", "[5]");
    // The coins pay for the random unlock, without which the wheel would not open.
    SeedSave({{"Game.Currency", 500}});
    LaunchIntoStacking(0);
    WaitForBlock();
    WaitUntil([&] { return ShowsText(DropHint); }, "the hint");

    // The Ingredients screen gives way to the wheel, whose buttons lie where the hint is.
    Tap("IngredientsButton");
    Tap("UnlockRandomMoneyButton");
    WaitForModal("UnlockWheelPopup");
    // The hint is checked second by second, as it could come back at some stage of the wheel's
    // run.
    for (int second = 0; second < 7; ++second) {
        EXPECT_FALSE(ShowsText(DropHint)) << second << " s into the wheel";
        Wait(1);
    }
    Send("tap 270 400");
    WaitUntil([&] { return Modals() == std::vector<std::string>{"SkinScreen"}; }, "the wheel to close");
    // The wheel is gone, but the screen it opened from still covers the level, so the hint stays
    // hidden.
    EXPECT_FALSE(ShowsText(DropHint));
    Send("back");
    WaitUntil([&] { return ShowsText(DropHint); }, "the hint to come back");

    Drop(1);
    Drop();
    Drop(1.6f);
    WaitUntil([] { return game().isPlyfoldComplete(); }, "the tower to be served");
    WaitUntil([&] { return ShowsText(BiteHint); }, "the prompt to bite");
    Send("open ReachabilityPopup");
    EXPECT_FALSE(ShowsText(BiteHint));
    for (GameEntity popup : game().GetEntities(GameMatcher::TopModal))
        popup.isDestroyed(true);
    WaitUntil([&] { return ShowsText(BiteHint); }, "the prompt to come back");
}

TEST_F(StackingTest, AMissEndsTheLevelAsCompleteWithFewerStars) {
    // The tower needs five blocks, so the miss on the third leaves it unfinished.
    LaunchIntoStacking(1);
    Drop(1);
    Drop();
    Drop(1.6f);
    EXPECT_EQ(Stars(), 2);
    EatTower();
    EXPECT_TRUE(Offcuts().empty());
    WaitUntil([&] { return CanTap("ContinueButton"); });
    EXPECT_EQ(StarsShown(), 2);
    Tap("ContinueButton");
    // A miss still completes the level, and the ordinal goes from 1 to 2.
    EXPECT_EQ(LevelService::StackingCurrentLevel(), 2);
}

TEST_F(StackingTest, TheResultsRowsStandApart) {
    LaunchIntoStacking(0);
    Drop();
    Drop();
    Drop();
    EatTower();
    WaitUntil([&] { return CanTap("ContinueButton"); });
    const auto inPopup = [](std::string_view name) { return fmt::format("{}/Window/{}", ResultPopup, name); };
    const std::string stars[] = {inPopup("Star1"), inPopup("Star2"), inPopup("Star3")};
    const std::string score = inPopup("scoreLabel"), coins = inPopup("CurrencyReward");
    EXPECT_THAT(Overlaps({stars[0], stars[1], stars[2]}, {score}), testing::IsEmpty());
    EXPECT_THAT(Overlaps({score}, {coins}), testing::IsEmpty());
    EXPECT_THAT(Overlaps({coins}, {inPopup("LevelProgressView")}), testing::IsEmpty());
}

TEST_F(StackingTest, AnOffcutBrushingPastDoesNotTurnAHitIntoAMiss) {
    LaunchIntoStacking(1);
    Drop(0.5f);
    const Handle<Transform> offcut = (*Offcuts().begin()).fallingBlock().Value;
    // Kinematic, the offcut no longer falls by itself and stays where the test puts it.
    offcut->gameObject().Get<RigidBody>()->isKinematic(true);
    WaitForBlock();
    Wait(0.3);
    // The offcut is laid right onto the sliding block, so that the two touch for a couple of
    // frames.
    offcut->position(Block().transform().position());
    RunFrames(2);
    offcut->position({0, -20, 0});
    RunFrames(3);
    // The handle turns false once its object is destroyed, so the tap below is judged with the
    // offcut already gone.
    EXPECT_FALSE(offcut) << "it has fallen out of sight";
    TapScreen();
    EXPECT_FALSE(game().stackTowerEntity().isFinishCelebration());
    // The piece at the bottom and two hits make three.
    EXPECT_EQ(game().towerIngredients().Value.size(), 3u);
}

TEST_F(StackingTest, AnOrdinalPastTheLastHeightPlaysTheLastAndStillCounts) {
    // Ordinal 7 lies past both heights and plays the last, a tower of one block. That block is
    // then also the final one, so it is bread, and one perfect drop earns three stars.
    Set("Plyfold Config:StackHeights", "[5, 1]");
    LaunchIntoStacking(7);
    EXPECT_EQ(Drop(), 0);
    EatTower();
    EXPECT_EQ(Stars(), 3);
    WaitUntil([&] { return CanTap("ContinueButton"); });
    Tap("ContinueButton");
    // The ordinal itself is not cut down to the list: 7 goes on to 8.
    EXPECT_EQ(LevelService::StackingCurrentLevel(), 8);
}

TEST_F(StackingTest, TheIngredientsSurviveAListThatHasShrunkOrIsEmpty) {
    LaunchIntoStacking(1);
    Drop();
    // The list shrinks to one entry in the middle of a tower, so the place reached in the old list
    // may lie past its end.
    game().ReplacePossibleStackSkins({4});
    EXPECT_EQ(Drop(), 4);
    // With nothing to choose from, the block falls back to bread, although the tower of five is
    // not at its last block.
    game().ReplacePossibleStackSkins({});
    EXPECT_EQ(Drop(), 0);
}

TEST_F(StackingTest, TheIngredientsRunOnFromOneTowerToTheNext) {
    Set("Plyfold Config:StackHeights", "[4, 3]");
    LaunchIntoStacking(0);
    const auto dropAll = [&](int blocks) {
        game().ReplacePossibleStackSkins({4, 7});
        std::vector<int32_t> ingredients;
        while (blocks-- > 0)
            ingredients.push_back(Drop());
        return ingredients;
    };
    // The last block of a tower is bread and uses up no ingredient. The first tower takes 4, 7 and
    // 4, so the second goes on with 7.
    EXPECT_EQ(dropAll(4), (std::vector{4, 7, 4, 0}));
    game().CreateEntity().AddStartStackLevel(1);
    // The new level starts in these frames, before dropAll puts its own list in place.
    RunFrames(2);
    EXPECT_EQ(dropAll(3), (std::vector{7, 4, 0}));
}

TEST_F(StackingTest, ABlockTakesOneTapAndNoneDuringThePause) {
    LaunchIntoStacking(1);
    Drop();
    // This tap follows the drop at once, before another block can be dropped, and must not count:
    // one hit brings the height from 1 to 2.
    TapScreen();
    EXPECT_EQ(Height(), 2);
    WaitForBlock();
    Tap("PauseButton");
    Wait(1);
    EXPECT_TRUE(CanTap("PlayButton"));
    TapScreen();
    EXPECT_EQ(Height(), 2);
}

TEST_F(StackingTest, TheTutorialHoldsTheFirstBlockForAPerfectDrop) {
    LaunchIntoStacking(0, /*isTaught=*/false);
    WaitUntil([] { return game().isStackTutorialActive(); }, "the tutorial");
    // The tutorial is marked as seen when it begins, so leaving halfway does not bring it back.
    EXPECT_EQ(Settings::GetInt(TutorialKey), 1);
    Wait(1.3);
    // This tap does not wait for the block to come by. The top keeps its width of 2 because the
    // tutorial holds the block over the middle.
    TapScreen();
    EXPECT_NEAR(Top().x, 2, 0.001f);
    WaitForBlock();
    EXPECT_FALSE(game().isStackTutorialActive());
}

TEST_F(StackingTest, ATapBeforeTheTutorialLeavesTheSecondBlockSliding) {
    // A slow slide leaves time to tap before the tutorial would begin.
    Set("Plyfold Config:StackingMoveDuration", 4);
    LaunchIntoStacking(0, /*isTaught=*/false);
    WaitForBlock();
    TapScreen();
    Wait(3);
    EXPECT_FALSE(game().isStackTutorialActive());
    // Drop waits for the block to pass the middle by 1, which a held block would never do, so the
    // wait would run out.
    Drop(1);
    EXPECT_EQ(Height(), 3);
}

TEST_F(StackingTest, NothingOfALevelThatIsLeftReachesIntoTheNext) {
    LaunchIntoStacking(1);
    // The moments are an early wait, the request for a block, a block on its way and an offcut in
    // the air, as each leaves different work unfinished when the level ends.
    const std::function<void()> moments[] = {
        [&] { Wait(2.7); },
        [&] { WaitUntil([] { return game().isSpawnStackBlock(); }); },
        [&] { WaitForBlock(); },
        [&] { Drop(0.5f); },
    };
    for (const auto& reachMoment : moments) {
        // The address tells which moment this is. The last one counts the tutorial as seen,
        // because its Drop needs a sliding block; the others leave the tutorial free to begin.
        Settings::SetInt(TutorialKey, &reachMoment == &moments[3] ? 1 : 0);
        // One stacking level straight after another must work too.
        for (int start = 0; start < 2; ++start) {
            game().CreateEntity().AddStartStackLevel(1);
            RunFrames(2);
        }
        EXPECT_EQ(Scenes::FindAll<Plyfold::StackingView>().size(), 3u);
        reachMoment();
        LevelService::StartCurrentLevel();
        RunFrames(3);
        // The camera is noted once the normal level has placed it; a movement left over from the
        // tower would shift it in the two seconds that follow.
        const Vector3 camera = game().camera().Value->transform().position();
        Wait(2);
        EXPECT_FALSE(IsAnythingLeft());
        EXPECT_FALSE(game().isStackTutorialActive());
        EXPECT_EQ(game().camera().Value->transform().position(), camera);
    }
}

} // namespace
