#include "platform/render/InkRuns.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using Ink = InkRuns::Ink;

/// Each run holds one kind, and of any two items whose bounds meet, the earlier is drawn first.
void ExpectSound(const InkRuns& runs, std::span<const Ink> inks, std::span<const Rect> bounds) {
    std::vector<uint32_t> drawnAt(inks.size(), UINT32_MAX);
    for (const InkRuns::Run& run : runs.runs())
        for (uint32_t at = run.first; at < run.first + run.count; ++at) {
            const uint32_t item = runs.order()[at];
            drawnAt[item] = at;
            EXPECT_TRUE(inks[item] == Ink::Plain || (inks[item] == Ink::Glyph) == run.glyphs) << item;
        }
    for (uint32_t item = 0; item < inks.size(); ++item)
        ASSERT_NE(drawnAt[item], UINT32_MAX) << item << " is not drawn";
    for (uint32_t a = 0; a < inks.size(); ++a)
        for (uint32_t b = a + 1; b < inks.size(); ++b)
            if (!bounds[a].Intersection(bounds[b]).empty()) {
                EXPECT_LT(drawnAt[a], drawnAt[b]) << a << " and " << b << " meet";
            }
}

std::vector<bool> KindsOf(const InkRuns& runs) {
    std::vector<bool> glyphs;
    for (const InkRuns::Run& run : runs.runs())
        glyphs.push_back(run.glyphs);
    return glyphs;
}

TEST(InkRunsTest, ItemsChangePlacesOnlyWherePixelsCannotMeet) {
    struct Case {
        const char* name;
        std::vector<Ink> inks;
        std::vector<Rect> bounds;
        std::vector<bool> runs;
        bool inPlace;
    };
    const Case cases[] = {
        {"cells apart, each a picture and its label: all pictures, then all labels",
         {Ink::Sprite, Ink::Glyph, Ink::Sprite, Ink::Glyph, Ink::Sprite, Ink::Glyph},
         {{0, 0, 10, 10}, {2, 2, 5, 5}, {20, 0, 10, 10}, {22, 2, 5, 5}, {40, 0, 10, 10}, {42, 2, 5, 5}},
         {false, true},
         false},
        {"a badge over a label over a picture keeps its place",
         {Ink::Sprite, Ink::Glyph, Ink::Sprite},
         {{0, 0, 10, 10}, {2, 2, 5, 5}, {4, 4, 5, 5}},
         {false, true, false},
         true},
        {"bounds that only touch are apart",
         {Ink::Glyph, Ink::Sprite, Ink::Glyph},
         {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 10, 10}},
         {true, false},
         false},
        {"a plain quad joins the run that it must follow",
         {Ink::Sprite, Ink::Glyph, Ink::Plain, Ink::Glyph},
         {{0, 0, 10, 10}, {2, 2, 5, 5}, {3, 3, 5, 5}, {30, 0, 5, 5}},
         {false, true},
         true},
        {"a plain quad over a picture goes with it, ahead of a label elsewhere",
         {Ink::Glyph, Ink::Sprite, Ink::Plain},
         {{30, 0, 5, 5}, {0, 0, 10, 10}, {2, 2, 5, 5}},
         {true, false},
         true},
    };
    InkRuns runs;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        runs.Sort(each.inks, each.bounds);
        ExpectSound(runs, each.inks, each.bounds);
        EXPECT_EQ(KindsOf(runs), each.runs);
        EXPECT_EQ(runs.inPlace(), each.inPlace);
    }
}

TEST(InkRunsTest, CrowdedItemsKeepTheOrderOfThoseThatMeet) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 100), side(1, 30);
    std::uniform_int_distribution<int> kind(0, 2);
    InkRuns runs;
    for (int round = 0; round < 50; ++round) {
        std::vector<Ink> inks;
        std::vector<Rect> bounds;
        for (int item = 0; item < 40; ++item) {
            inks.push_back(static_cast<Ink>(kind(random)));
            bounds.push_back({place(random), place(random), side(random), side(random)});
        }
        runs.Sort(inks, bounds);
        ExpectSound(runs, inks, bounds);
        if (HasFailure())
            return;
    }
}
} // namespace
