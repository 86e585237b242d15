/*
 * Checks how a link's query is split into decoded keys and values, and how pairs are joined again.
 */
#include "app/web/HttpUtility.h"

#include <gtest/gtest.h>

TEST(HttpUtilityTest, ReadsTheQueryOfALink) {
    // A part with no equals sign, or with two, is dropped, and the first of two equal keys wins.
    const std::pair<std::string_view, HttpUtility::Query> cases[] = {
        {"https://a.example/x?level=12&id=abc", {{"level", "12"}, {"id", "abc"}}},
        {"app://x?a=b=c&d&&e=f&", {{"e", "f"}}},
        {"app://x?n%61me=a%20b+c%zz&empty=", {{"name", "a b+c%zz"}, {"empty", ""}}},
        {"app://x?level=1&level=2", {{"level", "1"}}},
        {"app://x?level=1#id=2", {{"level", "1"}}},
        {"app://x/level=1#?id=2", {}},
        {"", {}},
    };
    for (const auto& [link, query] : cases)
        EXPECT_EQ(HttpUtility::ParseQueryString(HttpUtility::Uri{link}), query) << link;
    EXPECT_EQ(HttpUtility::ToString({{"id", "x y"}, {"level", "3"}}), "id=x y&level=3");
}
