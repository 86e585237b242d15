/*
 * Checks how InkRuns groups items into runs of one kind without changing what is seen where they
 * overlap. Each test hands Sort the kinds and bounds of its items in two lists that share their
 * indices, then reads back the runs and the order they index. ExpectSound tests the rules that any
 * grouping must keep. The first test also compares the exact runs of small layouts, while the
 * second tries many crowded random ones.
 */
#include "platform/render/InkRuns.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using Ink = InkRuns::Ink;

/// Each run holds one kind, besides plain quads, and of any two items whose bounds meet, the earlier is drawn first.
void ExpectSound(const InkRuns& runs, std::span<const Ink> inks, std::span<const Rect> bounds) {
    // The inverse of the order: for each item, its position in the drawing. UINT32_MAX marks an
    // item that no run has reached.
    std::vector<uint32_t> drawnAt(inks.size(), UINT32_MAX);
    for (const InkRuns::Run& run : runs.runs())
        for (uint32_t at = run.first; at < run.first + run.count; ++at) {
            const uint32_t item = runs.order()[at];
            drawnAt[item] = at;
            EXPECT_TRUE(inks[item] == Ink::Plain || inks[item] == run.ink) << item;
        }
    for (uint32_t item = 0; item < inks.size(); ++item)
        ASSERT_NE(drawnAt[item], UINT32_MAX) << item << " is not drawn";
    // Compares each pair directly, with a as the earlier item, so the check does not lean on how
    // Sort finds its overlaps. Pairs that do not meet may be drawn either way round.
    for (uint32_t a = 0; a < inks.size(); ++a)
        for (uint32_t b = a + 1; b < inks.size(); ++b)
            if (!bounds[a].Intersection(bounds[b]).empty()) {
                EXPECT_LT(drawnAt[a], drawnAt[b]) << a << " and " << b << " meet";
            }
}

// One kind for each run, in drawing order, so two equal neighbours in the result show runs that
// were left apart.
std::vector<Ink> KindsOf(const InkRuns& runs) {
    std::vector<Ink> kinds;
    for (const InkRuns::Run& run : runs.runs())
        kinds.push_back(run.ink);
    return kinds;
}

TEST(InkRunsTest, ItemsChangePlacesOnlyWherePixelsCannotMeet) {
    using enum Ink;
    struct Item {
        Ink ink;
        Rect bounds;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::vector<Ink> runs;
        // Expected to be true just for the cases whose runs can be had without moving an item.
        bool inPlace;
    };
    // In the first case each label meets only its own picture, so items 0, 2 and 4 can go ahead of
    // 1, 3 and 5, and six items fit in two runs. In the second the badge meets the label before
    // it, so it cannot join the first picture and needs a third run.
    const Case cases[] = {
        {"cells apart, each a picture and its label: all pictures, then all labels",
         {{Sprite, {0, 0, 10, 10}},
          {Glyph, {2, 2, 5, 5}},
          {Sprite, {20, 0, 10, 10}},
          {Glyph, {22, 2, 5, 5}},
          {Sprite, {40, 0, 10, 10}},
          {Glyph, {42, 2, 5, 5}}},
         {Sprite, Glyph},
         false},
        {"a badge over a label over a picture keeps its place",
         {{Sprite, {0, 0, 10, 10}}, {Glyph, {2, 2, 5, 5}}, {Sprite, {4, 4, 5, 5}}},
         {Sprite, Glyph, Sprite},
         true},
        {"bounds that only touch are apart",
         {{Glyph, {0, 0, 10, 10}}, {Sprite, {10, 0, 10, 10}}, {Glyph, {0, 10, 10, 10}}},
         {Glyph, Sprite},
         false},
        {"a plain quad joins the run that it must follow",
         {{Sprite, {0, 0, 10, 10}}, {Glyph, {2, 2, 5, 5}}, {Plain, {3, 3, 5, 5}}, {Glyph, {30, 0, 5, 5}}},
         {Sprite, Glyph},
         true},
        {"a plain quad over a picture goes with it, ahead of a label elsewhere",
         {{Glyph, {30, 0, 5, 5}}, {Sprite, {0, 0, 10, 10}}, {Plain, {2, 2, 5, 5}}},
         {Glyph, Sprite},
         true},
        {"plain quads alone take the kind of what joins them",
         {{Plain, {0, 0, 10, 10}}, {Glyph, {2, 2, 5, 5}}, {Plain, {3, 3, 5, 5}}},
         {Glyph},
         true},
        {"a dimmer goes apart from what lies beneath and above it, and a plain quad goes with the picture it is on",
         {{Sprite, {0, 0, 10, 10}},
          {Glyph, {20, 0, 5, 5}},
          {Fill, {0, 0, 100, 100}},
          {Sprite, {40, 40, 20, 20}},
          {Plain, {42, 42, 5, 5}},
          {Glyph, {50, 50, 5, 5}}},
         {Sprite, Glyph, Fill, Sprite, Glyph},
         true},
        {"wide quads of one colour apart from each other share a run",
         {{Fill, {0, 0, 50, 50}}, {Sprite, {0, 0, 10, 10}}, {Fill, {60, 0, 50, 50}}},
         {Fill, Sprite},
         false},
    };
    // Shared by all the cases, so each Sort must also leave nothing behind from the one before.
    InkRuns runs;
    for (const auto& [name, items, kinds, inPlace] : cases) {
        SCOPED_TRACE(name);
        std::vector<Ink> inks;
        std::vector<Rect> bounds;
        for (const Item& item : items) {
            inks.push_back(item.ink);
            bounds.push_back(item.bounds);
        }
        runs.Sort(inks, bounds);
        ExpectSound(runs, inks, bounds);
        // ExpectSound would accept a run for each single item; this is what holds Sort to the
        // grouping.
        EXPECT_EQ(KindsOf(runs), kinds);
        EXPECT_EQ(runs.inPlace(), inPlace);
    }
}

TEST(InkRunsTest, CrowdedItemsKeepTheOrderOfThoseThatMeet) {
    // A fixed seed, so that a failing round comes up again on the next run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 100), side(1, 30);
    // Both ends are included, which gives the four values 0 to 3 that are cast to Ink below. A
    // kind with a higher value would not be tried until this range grows.
    std::uniform_int_distribution<int> kind(0, 3);
    InkRuns runs;
    for (int round = 0; round < 50; ++round) {
        std::vector<Ink> inks;
        std::vector<Rect> bounds;
        for (int item = 0; item < 40; ++item) {
            inks.push_back(static_cast<Ink>(kind(random)));
            // Braces evaluate from left to right, so x, y, width and height take their random
            // numbers in a fixed order.
            bounds.push_back({place(random), place(random), side(random), side(random)});
        }
        runs.Sort(inks, bounds);
        ExpectSound(runs, inks, bounds);
        // An ASSERT in ExpectSound leaves only that function, so the loop has to stop by itself,
        // before later rounds bury the first failure.
        if (HasFailure())
            return;
    }
}
} // namespace
