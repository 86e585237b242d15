/*
 * Pins down the edge cases of the small helpers for integers, lists, maps, text and JSON. The
 * tests are independent of each other and mostly compare a result with a literal. They fix which
 * bad input is tolerated, such as an empty list or damaged JSON, and which throws an Error, such
 * as a bad index or a key that two maps share.
 */
#include "app/util/ArrayExtension.h"
#include "app/util/DictionaryExtensions.h"
#include "app/util/IEnumerableExtensions.h"
#include "app/util/IListExtensions.h"
#include "app/util/JsonHelper.h"
#include "app/util/StringExtensions.h"
#include "support/ProcessTest.h"

using testing::ElementsAre;

using CollectionsTest = ProcessTest;

TEST_F(CollectionsTest, TheIntervalRuleHoldsForEverySignOfInterval) {
    constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
    // The index is (n - start) / interval, so 10 from 4 by 3 gives 2, and -1 stands for no index
    // when the number is outside. With a negative interval, numbers above the start count as
    // inside: 7 from 4 by -1 gives -3. In the last row the difference is 2^31, which 32 bits can't
    // hold.
    const std::tuple<int32_t, int32_t, int32_t, bool, int32_t> cases[] = {
        {10, 4, 3, true, 2},  {11, 4, 3, false, -1}, {1, 4, 3, false, -1},
        {4, 4, 0, true, 0},   {5, 4, 0, false, -1},  {7, 4, -1, true, -3},
        {6, 4, -2, true, -1}, {7, 4, -2, false, -1}, {0, Lowest, -1, true, Lowest}};
    for (const auto& [n, start, interval, inside, index] : cases) {
        EXPECT_EQ(IntExtensions::IsInIntervalSequence(n, start, interval), inside) << n << " " << interval;
        EXPECT_EQ(IntExtensions::GetIndexInIntervalSequence(n, start, interval), index) << n << " " << interval;
    }
    // A negative remainder has m added once: -1 % 5 is -1 and becomes 4, and -5 % -3 is -2 and
    // becomes -5. A modulus of 0 gives 0, and the lowest integer with -1 must not reach the plain
    // % operator, which overflows there.
    for (const auto& [x, m, result] : {std::array{-1, 5, 4}, {7, 0, 0}, {5, -3, 2}, {-5, -3, -5}, {Lowest, -1, 0}})
        EXPECT_EQ(IntExtensions::Mod(x, m), result) << x << " " << m;
}

TEST_F(CollectionsTest, IndexingWrapsOrClampsAndToleratesAnEmptyList) {
    const std::vector list{1, 2, 3};
    // In a list of three, -4 wraps to index 2 and clamps to index 0.
    for (const auto& [index, wrapped, clamped] : {std::array{-4, 3, 1}, {1, 2, 2}, {3, 1, 3}}) {
        EXPECT_EQ(IListExtensions::GetAtIndexWrapped(list, index), wrapped);
        EXPECT_EQ(IListExtensions::GetAtIndexClamped(list, index), clamped);
    }
    EXPECT_EQ(IListExtensions::GetAtIndexWrapped(std::vector<int>(), 2), 0);
}

TEST_F(CollectionsTest, CopyingOperationsRefuseBadIndicesAndSharedKeys) {
    // Add makes {1, 2, 1}, and Remove takes out just the first 1.
    EXPECT_THAT(ArrayExtension::Remove(ArrayExtension::Add(std::vector{1, 2}, 1), 1), ElementsAre(2, 1));
    EXPECT_THAT(ArrayExtension::Remove(std::vector{1}, 5), ElementsAre(1));
    EXPECT_THROW((void)ArrayExtension::RemoveAt(std::vector{1}, 1), Error);
    const std::map<int, int> one{{1, 1}};
    EXPECT_EQ(DictionaryExtensions::Combine(one, {{2, 2}}).size(), 2u);
    EXPECT_THROW((void)DictionaryExtensions::Combine(one, one), Error);
}

TEST_F(CollectionsTest, DistinctReadsLateAndStartsAfreshEachTime) {
    std::string letters = "aBA";
    // The view refers to the string and doesn't copy it, so the letters appended afterwards are
    // seen too. Each walk must forget what the last one met, or the second would yield nothing.
    auto distinct = IEnumerableExtensions::Distinct(letters, [](char c) { return std::tolower(c); });
    letters += "bc";
    std::string seen;
    for (int walk = 0; walk < 2; ++walk)
        std::ranges::copy(distinct, std::back_inserter(seen));
    EXPECT_EQ(seen, "aBcaBc");
}

TEST_F(CollectionsTest, TextIsColouredAndRespelt) {
    // Channels are clamped to 0 to 1 before they become hexadecimal, and alpha is left out.
    EXPECT_EQ(StringExtensions::Colorize("x", {2, 0.5f, -1, 0}), "<color=#FF8000>x</color>");
    EXPECT_EQ(StringExtensions::CamelCaseToUnderscoreCase("LevelComplete ABC"), "level_complete a_b_c");
}

TEST_F(CollectionsTest, JsonListsRoundTripAndDamagedOnesAreEmpty) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector{0, -3, 40}), R"({"items":[0,-3,40]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>()), R"({"items":[]})");
    EXPECT_THAT(JsonHelper::FromJson<int>(R"({ "items": [0, -3, 40] })"), ElementsAre(0, -3, 40));
    // The last number is 2^32 + 3, which would pass for 3 if it were cut to 32 bits.
    const char* damaged[] = {"", "[1]", R"({"items":1})", R"({"items":[1,"2"]})", R"({"items":[4294967299]})"};
    for (const char* json : damaged)
        EXPECT_TRUE(JsonHelper::FromJson<int>(json).empty()) << json;
    EXPECT_EQ(logLines.size(), std::size(damaged));
}
