/*
 * Checks the fold rules, the solver and the reading of level pictures. Layout makes boards from
 * rows of text or from PNG files, and the solver's functions then tell whether and how easily they
 * are won. Id 0 is bread, and a won board is a single stack with bread at both ends.
 */
#include "game/fold/FoldRules.h"

#include "levels/maker/Campaign.h"
#include "levels/solver/Solver.h"
#include "platform/core/Error.h"
#include "platform/mesh/Picture.h"
#include "platform/resources/Resources.h"
#include "support/ProcessTest.h"

namespace {

namespace Rules = Plyfold::FoldRules;

TEST(FoldRulesTest, StrictRulesHoldOnlyInTheTutorialAndWithManyBreads) {
    // Outside the tutorial, bread on bread passes with two breads and is refused with three. In
    // the tutorial a stack closed by bread on both sides is refused while three stacks are there,
    // and allowed with two, when the fold joins the last ones.
    const struct {
        Rules::Stack merged;
        int stacks, breads;
        bool tutorial, allowed;
    } cases[] = {
        {{0, 0}, 4, 2, false, true},    {{0, 0}, 4, 3, false, false},  {{2, 0, 0}, 4, 2, true, false},
        {{0, 4, 0}, 3, 2, true, false}, {{0, 4, 0}, 2, 2, true, true}, {{0, 4, 0}, 5, 3, false, true},
        {{0, 5, 4}, 4, 2, true, true},  {{5, 0}, 4, 2, true, false},   {{5, 0}, 4, 3, false, true},
    };
    for (const auto& [merged, stacks, breads, tutorial, allowed] : cases)
        EXPECT_EQ(Rules::IsFoldAllowed(merged, stacks, breads, tutorial), allowed) << testing::PrintToString(merged);
}

TEST(FoldRulesTest, SolverTellsLostBoardsFromSolvableOnes) {
    // The middle piece either ends on the outside of the pile or leaves a bread stranded behind a
    // gap. In the next board the gap cuts off the ingredient from the start.
    EXPECT_FALSE(Solve(Layout::FromRows("BoB")));
    EXPECT_FALSE(Solve(Layout::FromRows("BB.o")));
    EXPECT_EQ(Solve(Layout::FromRows("BBo"))->size(), 2u);
    // Only one of four first folds is right, and then either of the two that are left.
    EXPECT_DOUBLE_EQ(RandomWinChance(Layout::FromRows("BBo")), 0.25);
}

using LevelFilesTest = ProcessTest;

// The level tools take the campaign's small boards. Any other is refused in words that name it; none ends them with a
// bare range error, nor is folded onto the grid as another board.
TEST_F(LevelFilesTest, ABoardBeyondTheGridOrAPictureThatIsNoneIsRefusedByName) {
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {{"wide", 5, 2}, {"tall", 2, 5}, {"large", 9, 9}};
    for (const auto& [name, width, height] : pictures) {
        const std::filesystem::path file = folder() / fmt::format("{}.png", name);
        Picture(width, height, Color32{0x1E, 0x9E, 0x68, 0xFF}).WritePng(file);
        EXPECT_THAT([&] { Layout::ReadPng(file); },
                    testing::ThrowsMessage<Error>(testing::AllOf(
                        testing::HasSubstr(file.string()), testing::HasSubstr(fmt::format("{} x {}", width, height)))))
            << name;
    }
    const std::filesystem::path garbage = WriteFile("garbage.png", "not a picture");
    EXPECT_THAT([&] { Layout::ReadPng(garbage); }, testing::ThrowsMessage<Error>(testing::HasSubstr(garbage.string())));

    for (const char* rows : {"ooooo/BB", "o/o/o/o/BB"})
        EXPECT_THAT([&] { Layout::FromRows(rows); }, testing::ThrowsMessage<Error>(testing::HasSubstr(rows))) << rows;
    // Short rows are filled up with empty cells, and dots hold no stack: 4 + 1 + 1 + 2 = 8.
    EXPECT_EQ(Layout::FromRows("oooo/o/o/BB..").Stacks().size(), 8u) << "a full grid";
}

using ShippedLevelsTest = ProcessTest;

TEST_F(ShippedLevelsTest, AreDistinctAndTheHandWinsTheTutorial) {
    const auto read = [](const std::string& name) { return Layout::ReadPng(*Resources::Find("levels", name, ".png")); };
    std::set<uint32_t> shapes;
    // The insertion fails when an earlier picture had the same shape, and the message names the
    // later one.
    for (const std::string& name : Resources::List("levels", ".png"))
        EXPECT_TRUE(shapes.insert(read(name).Shape()).second) << name;
    // Without this, an empty or partial list would pass as distinct.
    EXPECT_GE(shapes.size(), 240u) << "the shipped pictures were not all found";

    for (int level = 1; level <= Campaign::TutorialLevels; ++level)
        EXPECT_TRUE(HintWins(read(fmt::format("Normal/{:03}", level)), Campaign::StartingIngredients)) << level;
}

} // namespace
