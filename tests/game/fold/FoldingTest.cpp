/*
 * Plays whole boards with drags and compares the stacks that result with the fold rules, in normal
 * levels, the tutorial and challenges. A test lays out its board or overrides the configuration
 * before PlayLevel, then drags, and reads the stacks as a map from cell to ids. Folds change this
 * map at once, while the views are still flipping, so waiting is needed only where a board has to
 * be ready for the next swipe.
 */
#include "game/level/LevelService.h"
#include "game/provider/IChallengeLevelProvider.h"
#include "game/skin/IngredientService.h"
#include "harness/BoardTest.h"
#include "platform/mesh/Picture.h"

namespace {

using enum FoldDirection;
using testing::ElementsAre;
using testing::Pair;

class FoldingTest : public BoardTest {
protected:
    // The old board is cleared first, and the level type is set before the provider is asked. The
    // cast throws std::bad_cast if the provider at that point deals no challenges.
    void StartChallengePicture(int picture) {
        LevelService::CleanUp();
        game().ReplaceLevelType(LevelType::Challenge);
        game().ReplaceCurrentLevel(picture);
        dynamic_cast<IChallengeLevelProvider&>(*game().levelProvider().Value).CreateChallenge(picture);
    }
};

TEST_F(FoldingTest, EveryNormalPictureIsWonWithRealDrags) {
    PlayLevel(1);
    ASSERT_EQ(LevelService::LevelCount(), 200);
    // Levels count from 0 here and from 1 in PlayLevel and the messages.
    for (int level = 0; level < 200; ++level) {
        LevelService::StartLevel(level);
        RunFrames();
        ASSERT_EQ(LevelService::CurrentLevel(), level);
        ASSERT_NO_THROW(FinishDish()) << "level " << level + 1;
        EXPECT_THAT(Send("board")["flags"], ElementsAre("PlyfoldComplete"));
    }
}

TEST_F(FoldingTest, EveryChallengePictureIsWonWithRealDrags) {
    PlayLevel(6);
    ASSERT_EQ(LevelService::ChallengeLevelCount(), 40);
    for (int picture = 0; picture < 40; ++picture) {
        StartChallengePicture(picture);
        ASSERT_NO_THROW(FinishDish()) << "challenge " << picture + 1;
        EXPECT_THAT(Send("board")["flags"], ElementsAre("PlyfoldComplete"));
    }
}

TEST_F(FoldingTest, TheTutorialDealsIngredientsInOrderAndLaterBoardsAlwaysShowTheNewest) {
    UseLayout("Boo/Boo");
    PlayLevel(1);
    // Cells are dealt column by column. The four ingredient cells take 1, 2 and 3, and then start
    // again at 1.
    const auto cell = [](int x, int y, int id) { return Pair(Pair(x, y), ElementsAre(id)); };
    EXPECT_THAT(Stacks(),
                ElementsAre(cell(0, 0, 0), cell(0, 1, 0), cell(1, 0, 1), cell(1, 1, 2), cell(2, 0, 3), cell(2, 1, 1)));

    // Six more bring the ids up to 9. Three of the four cells then hold 1 and the two newest, 8
    // and 9, in any order, and the fourth varies from deal to deal.
    for (int more = 0; more < 6; ++more)
        Plyfold::IngredientService::UnlockIngredient();
    std::set<int> others;
    for (int deal = 0; deal < 10; ++deal) {
        LevelService::StartLevel(5);
        RunFrames();
        auto stacks = Stacks();
        const auto idAt = [&](int x, int y) { return stacks[{x, y}].at(0); };
        EXPECT_THAT((std::array{idAt(1, 0), idAt(1, 1), idAt(2, 0)}), testing::UnorderedElementsAre(1, 8, 9));
        others.insert(idAt(2, 1));
    }
    EXPECT_GT(others.size(), 1u);
}

TEST_F(FoldingTest, APictureOfAnySizeMakesItsBoard) {
    constexpr Color32 Bread{0xFF, 0xC2, 0x33, 0xFF}, Ingredient{0x1E, 0x9E, 0x68, 0xFF};
    constexpr int Width = 7;
    Picture picture(Width, 1, Ingredient);
    picture.at(0, 0) = picture.at(Width - 1, 0) = Bread;
    std::filesystem::create_directories(options.assets / "levels");
    picture.WritePng(options.assets / "levels/Wide.png");
    options.overrides.push_back(R"(Plyfold Config:LevelTextures=["Levels/Wide"])");
    PlayLevel(8);
    ASSERT_EQ(Stacks().size(), size_t{Width});
    EXPECT_EQ(Stacks().rbegin()->first, std::pair(Width - 1, 0));
    // The bounds run between the middles of the outer cells, so seven columns measure 6.
    EXPECT_FLOAT_EQ(game().levelBounds().Value.size().x, Width - 1);
}

TEST_F(FoldingTest, ABoardIsBuiltEvenWithNoIngredientUnlocked) {
    UseLayout("BBo");
    PlayLevel(6);
    for (GameEntity skin : game().GetGroup(GameMatcher::SkinUnlocked))
        skin.isSkinUnlocked(false);
    LevelService::StartCurrentLevel();
    RunFrames();
    // With nothing unlocked, the ingredient cell falls back to id 1.
    EXPECT_THAT(Stacks().at({2, 0}), ElementsAre(1));
}

TEST_F(FoldingTest, TheTutorialRefusesABadFoldAndAcceptsAWinningOneWhileAnotherStackIsInTheAir) {
    UseLayout("BBo");
    PlayLevel(1);
    const auto fresh = Stacks();
    // Left would lay bread on bread, right would lay bread on the lone ingredient, and up has no
    // neighbour. None of them may leave an undo step.
    for (const FoldDirection refused : {Left, Right, Up}) {
        DragStack({1, 0}, refused);
        WaitForBoard();
        EXPECT_EQ(Stacks(), fresh);
    }
    EXPECT_TRUE(game().undoStack().Value.empty());

    // Ingredient on bread gives 0, 1, and the other bread closes it to 0, 1, 0. The second drag
    // does not wait for the first flip to end.
    DragStack({2, 0}, Left);
    DragStack({0, 0}, Right);
    ASSERT_EQ(game().GetGroup(GameMatcher::IngredientStack).count(), 3) << "both folded stacks are still flipping";
    EXPECT_THAT(Stacks().at({1, 0}), ElementsAre(0, 1, 0));
    EXPECT_TRUE(game().isPlyfoldComplete());
}

TEST_F(FoldingTest, AChallengeIsLostByBreadOnBreadOrByRunningOutOfMovesAndThenTakesNoSwipe) {
    UseLayout("BBoB");
    options.overrides.push_back(R"(Plyfold Config:LevelTexturesMiddleBread=["Levels/Test"])");
    PlayLevel(6);

    // The first loss puts bread on bread. The second closes a dish at (0, 0) but leaves the bread
    // at (3, 0) behind two empty cells, with no move left.
    const std::vector<std::vector<Swipe>> losses = {{{{0, 0}, Right}}, {{{2, 0}, Left}, {{1, 0}, Left}}};
    for (const std::vector<Swipe>& swipes : losses) {
        StartChallengePicture(0);
        WaitForBoard();
        for (const auto& [cell, direction] : swipes) {
            EXPECT_FALSE(game().isLevelFailed());
            DragStack(cell, direction);
        }
        EXPECT_TRUE(game().isLevelFailed());

        const auto lost = Stacks();
        // After the first loss (2, 0) is still filled, so this swipe has a neighbour to land on
        // and only the loss stops it.
        DragStack({3, 0}, Left);
        EXPECT_EQ(Stacks(), lost);
    }
}

} // namespace
